/*
 * Flow layout for panels. LayoutFlow only stores its items; each geometry request calls doLayout,
 * which runs a fresh Flow pass. build walks the items in order, turns EasyViewSpacer instructions
 * into gaps, row breaks, a minimum x and a vertical offset for the next control, and wraps
 * controls into FlowRow rows by the width. It then sets each item's y from the row tops and the
 * alignment mode. doLayout either moves each item there at its size hint or only measures the
 * height.
 */
#include "OrxLayoutFlow.h"

#include "OrxEasyViewSpacer.h"
#include "OrxZml.h"

#include <algorithm>

namespace Orx {

int FlowRow::height() const
{
    if (items_.empty())
        return 4;
    int h = 0;
    for (const FlowItem &fi : items_)
        h = std::max(h, fi.item->sizeHint().height() + fi.y);
    return h;
}

void Flow::build(const LayoutFlow &layout, int width)
{
    rows_.clear();
    // A pass always starts with one row, so items before any row break have a row to go into.
    rows_.emplace_back();
    // Gaps and offsets add up until a control is placed, then start again.
    double gap = 0;
    double minX = 0;
    double offsetY = 0;

    for (QLayoutItem *item : layout.items()) {
        if (const auto *spacer = dynamic_cast<EasyViewSpacer *>(item->spacerItem())) {
            switch (spacer->kind()) {
            // A row break resets only the gap; a minimum x or offset given before it still applies
            // to the first control of the new row.
            case ZmlItem::NewLine:
                rows_.emplace_back();
                gap = 0;
                break;
            case ZmlItem::RelativeY:
                offsetY += spacer->value();
                break;
            case ZmlItem::MinX:
                minX = spacer->value();
                break;
            default:
                gap += spacer->value();
                break;
            }
            continue;
        }

        const int itemWidth = item->sizeHint().width();
        // A negative minimum x counts as 0. The first item of a row starts here, and no gap is
        // added at a row start.
        const int lowestX = std::max(static_cast<int>(minX), 0);
        FlowRow *row = &rows_.back();
        int x = lowestX;
        if (!row->isEmpty()) {
            const FlowItem &last = row->items_.back();
            const int n = last.x + last.item->sizeHint().width() + static_cast<int>(gap);
            // Worked case at width 300: the last item sits at x 0 and is 100 wide, the gap is 10,
            // and a new 150-wide item gives n = 110 with 260 <= 300, so x = 110. A following
            // 100-wide item gives n = 260 and 360 > 300, so it starts a new row at x 0.
            if (n + itemWidth > width) {
                rows_.emplace_back();
                row = &rows_.back();
            } else {
                // A minimum x can push the item further right than the gap would, never further
                // left.
                x = std::max(static_cast<int>(minX), n);
            }
        }
        // The pending offset moves only this item down, and it also adds to its row's height.
        row->addItem(item, x, static_cast<int>(offsetY));
        gap = 0;
        minX = 0;
        offsetY = 0;
    }

    int y = 0;
    for (FlowRow &row : rows_) {
        const int h = row.height();
        for (FlowItem &fi : row.items_) {
            const int itemHeight = fi.item->sizeHint().height();
            switch (layout.alignmentMode()) {
            case LayoutFlow::Centre:
                // With row height 40 and item height 20, Centre puts the item 10 below the row top
                // plus its own offset; Bottom puts the item's bottom edge on the row's bottom.
                fi.y = fi.y + (h - itemHeight) / 2 + y;
                break;
            case LayoutFlow::Bottom:
                fi.y = fi.y + y + h - itemHeight;
                break;
            default:
                fi.y = fi.y + y;
                break;
            }
        }
        y += h;
    }
}

std::vector<FlowItem> Flow::items() const
{
    std::vector<FlowItem> all;
    for (const FlowRow &row : rows_)
        all.insert(all.end(), row.items_.begin(), row.items_.end());
    return all;
}

LayoutFlow::LayoutFlow(QWidget *parent, int alignment, int margin) : QLayout(parent), alignment_(alignment)
{
    setContentsMargins(margin, margin, margin, margin);
}

LayoutFlow::LayoutFlow(int margin)
{
    setContentsMargins(margin, margin, margin, margin);
}

LayoutFlow::~LayoutFlow()
{
    // Items still held when the layout is destroyed are deleted here; clearControls takes them out
    // first so it can dispose of their widgets itself.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void LayoutFlow::addItem(QLayoutItem *item)
{
    items_.append(item);
}

int LayoutFlow::count() const
{
    return items_.size();
}

QLayoutItem *LayoutFlow::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem *LayoutFlow::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations LayoutFlow::expandingDirections() const
{
    // The layout asks for no extra space in either direction.
    return {};
}

bool LayoutFlow::hasHeightForWidth() const
{
    return true;
}

int LayoutFlow::heightForWidth(int width) const
{
    // A measuring pass at the given width, with the rectangle's top at 0, so the result is the
    // height of the content.
    return doLayout(QRect(0, 0, width, 0), true);
}

QSize LayoutFlow::minimumSize() const
{
    int w = -1;
    int h = -1;
    for (const QLayoutItem *item : items_) {
        const QSize s = item->minimumSize();
        // The widest and the tallest single item, plus margins. This is the width a panel can
        // shrink to, since narrower rows just wrap; the height for a given width comes from
        // heightForWidth.
        w = std::max(w, s.width());
        h = std::max(h, s.height());
    }
    const QMargins m = contentsMargins();
    return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

QSize LayoutFlow::sizeHint() const
{
    // Equal to the minimum, so the hinted width is that of the widest single item.
    return minimumSize();
}

void LayoutFlow::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

int LayoutFlow::doLayout(const QRect &rect, bool testOnly) const
{
    Flow flow;
    // Every call makes a new pass; no placement is kept between calls.
    flow.build(*this, rect.width());
    int bottom = 0;
    for (const FlowItem &fi : flow.items()) {
        const QSize size = fi.item->sizeHint();
        const int top = rect.top() + fi.y;
        bottom = std::max(bottom, top + size.height());
        if (!testOnly)
            fi.item->setGeometry(QRect(QPoint(rect.left() + fi.x, top), size));
    }
    return bottom;
}

} // namespace Orx
