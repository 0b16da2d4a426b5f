/*
 * Tests LayoutFlow, which places items left to right and wraps them into rows, by adding FixedItem
 * controls and EasyViewSpacer items and then reading back the rectangle each item was given. Items
 * go into one fixture layout in the order they are added. place() sets the geometry, and that runs
 * the layout, so positions can be read only after it. The ZmlItem spacer kinds shift the next item
 * across or down, force a minimum x, or end the row.
 */
#include "OrxEasyViewSpacer.h"
#include "OrxLayoutFlow.h"
#include "OrxZml.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

using namespace Orx;

namespace {

// A control of fixed size that remembers where the layout put it.
class FixedItem : public QLayoutItem
{
public:
    // Hint, minimum and maximum are all size_, so the layout can neither stretch nor shrink the
    // item. geometry_ keeps the last rectangle the layout set.
    FixedItem(int w, int h) : size_(w, h) {}
    QSize sizeHint() const override { return size_; }
    QSize minimumSize() const override { return size_; }
    QSize maximumSize() const override { return size_; }
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect &r) override { geometry_ = r; }
    QRect geometry() const override { return geometry_; }
    bool isEmpty() const override { return false; }

private:
    QSize size_;
    QRect geometry_;
};

class FlowTest : public ::testing::Test
{
protected:
    // QLayout::addItem hands ownership to layout_, which lives as long as the fixture, so the
    // returned pointer stays valid for the whole test.
    FixedItem *item(int w, int h = 20)
    {
        auto *it = new FixedItem(w, h);
        layout_.addItem(it);
        return it;
    }
    void spacer(int kind, double value) { layout_.addItem(new EasyViewSpacer(kind, value)); }
    // The height of 1000 never limits anything, so only the width decides where rows wrap.
    void place(int width) { layout_.setGeometry(QRect(0, 0, width, 1000)); }

    LayoutFlow layout_{0};
};

QPoint at(const FixedItem *it)
{
    return it->geometry().topLeft();
}

} // namespace

TEST_F(FlowTest, WrapsAtTheWidth)
{
    // a ends at 100 and b at 200, both within 250. c would end at 300, so it starts a new row at y
    // 20, the height of the first row. Two rows of 20 give 40.
    FixedItem *a = item(100), *b = item(100), *c = item(100);
    place(250);
    EXPECT_EQ(at(a), QPoint(0, 0));
    EXPECT_EQ(at(b), QPoint(100, 0));
    EXPECT_EQ(at(c), QPoint(0, 20));
    EXPECT_EQ(c->geometry().size(), QSize(100, 20));
    EXPECT_EQ(layout_.heightForWidth(250), 40);
}

TEST_F(FlowTest, ItemEndingExactlyAtTheWidthStays)
{
    item(100);
    // b ends at 100 + 150 = 250, exactly the width, so the fit test accepts an item whose end
    // equals the width.
    FixedItem *b = item(150);
    place(250);
    EXPECT_EQ(at(b), QPoint(100, 0));
}

TEST_F(FlowTest, TooWideItemStaysFirstInItsRow)
{
    // An item wider than the layout is not moved down when its row is empty, and it keeps its full
    // width. The next item then opens a new row.
    FixedItem *a = item(400);
    FixedItem *b = item(10);
    place(250);
    EXPECT_EQ(at(a), QPoint(0, 0));
    EXPECT_EQ(a->geometry().width(), 400);
    EXPECT_EQ(at(b), QPoint(0, 20));
}

TEST_F(FlowTest, GapIsDroppedAtRowStart)
{
    // The leading 5 is dropped because no item precedes it. The two later offsets add up to 5.1
    // before truncation, since truncating each one alone would give 2 + 2 = 4.
    spacer(ZmlItem::OffsetX, 5);
    FixedItem *a = item(50);
    spacer(ZmlItem::OffsetX, 2.5);
    spacer(ZmlItem::OffsetX, 2.6);
    FixedItem *b = item(50);
    place(500);
    EXPECT_EQ(at(a), QPoint(0, 0));
    EXPECT_EQ(at(b), QPoint(55, 0)); // 5.1 truncated
}

// Row 1: a ends at 50, below 160, so b moves to 160. Row 2 at y 20: the 200-wide item already
// passes 160, so d stays at 200. Row 3 at y 40: f would end at 300 > 250, so it wraps to y 60, and
// the minimum still puts it at x 160.
TEST_F(FlowTest, MinimumX)
{
    item(50);
    spacer(ZmlItem::MinX, 160);
    FixedItem *b = item(20);
    spacer(ZmlItem::NewLine, 0);
    item(200);
    spacer(ZmlItem::MinX, 160);
    FixedItem *d = item(20);
    spacer(ZmlItem::NewLine, 0);
    item(200);
    spacer(ZmlItem::MinX, 160);
    FixedItem *f = item(100);
    place(250);
    EXPECT_EQ(at(b), QPoint(160, 0));
    EXPECT_EQ(at(d), QPoint(200, 20));
    EXPECT_EQ(at(f), QPoint(160, 60)); // would not fit at 200: wraps, keeps the minimum
}

// A row is as tall as its tallest item, here the 24-high button, so next starts at y 24. With the
// default top alignment the label sits at 0 + 5.
TEST_F(FlowTest, VerticalOffsetAndAlignment)
{
    spacer(ZmlItem::RelativeY, 5);
    FixedItem *label = item(40, 16);
    FixedItem *button = item(40, 24);
    FixedItem *next = item(400, 10);
    place(200);
    EXPECT_EQ(at(label), QPoint(0, 5));
    EXPECT_EQ(at(button), QPoint(40, 0));
    EXPECT_EQ(at(next), QPoint(0, 24));

    // Centred: (24 - 16) / 2 = 4, plus the offset of 5, puts the label at y 9.
    LayoutFlow centred(nullptr, LayoutFlow::Centre, 0);
    centred.addItem(new EasyViewSpacer(ZmlItem::RelativeY, 5));
    auto *l2 = new FixedItem(40, 16);
    auto *b2 = new FixedItem(40, 24);
    centred.addItem(l2);
    centred.addItem(b2);
    centred.setGeometry(QRect(0, 0, 200, 100));
    EXPECT_EQ(at(l2), QPoint(0, 9));
    EXPECT_EQ(at(b2), QPoint(40, 0));

    // Bottom: 24 - 16 = 8 below the top of the row, and the geometry origin (10, 20) is added,
    // giving (10, 28).
    LayoutFlow bottom(nullptr, LayoutFlow::Bottom, 0);
    auto *l3 = new FixedItem(40, 16);
    bottom.addItem(l3);
    bottom.addItem(new FixedItem(40, 24));
    bottom.setGeometry(QRect(10, 20, 200, 100));
    EXPECT_EQ(at(l3), QPoint(10, 28));
}

// Each NewLine that ends an empty row still moves down 4 pixels, so two of them put a at y 8.
TEST_F(FlowTest, EmptyRowsStillTakeFourPixels)
{
    spacer(ZmlItem::NewLine, 0);
    spacer(ZmlItem::NewLine, 0);
    FixedItem *a = item(10);
    place(100);
    EXPECT_EQ(at(a), QPoint(0, 8));
}

// An empty layout reports height 0, and with 0 as its argument its minimum size is (-1, -1). Built
// with 3, both minimum and hint are (5, 5). Out-of-range indexes, including -1, give null.
TEST_F(FlowTest, EmptyLayoutSizes)
{
    EXPECT_EQ(layout_.heightForWidth(300), 0);
    EXPECT_EQ(layout_.minimumSize(), QSize(-1, -1));
    LayoutFlow withMargin(3);
    EXPECT_EQ(withMargin.minimumSize(), QSize(5, 5));
    EXPECT_EQ(withMargin.sizeHint(), QSize(5, 5));
    EXPECT_EQ(withMargin.itemAt(0), nullptr);
    EXPECT_EQ(withMargin.takeAt(-1), nullptr);
}

// The same wrapping applies to real widgets once the panel is shown and laid out: the third label
// goes to the second row.
TEST_F(FlowTest, RealWidgetsInAPanel)
{
    QWidget panel;
    auto *flow = new LayoutFlow(&panel, LayoutFlow::Top, 0);
    QLabel *labels[3];
    for (QLabel *&l : labels) {
        l = new QLabel;
        l->setFixedSize(100, 20);
        flow->addWidget(l);
    }
    panel.resize(250, 100);
    panel.show();
    EXPECT_EQ(labels[1]->geometry(), QRect(100, 0, 100, 20));
    EXPECT_EQ(labels[2]->geometry(), QRect(0, 20, 100, 20));
    EXPECT_TRUE(flow->hasHeightForWidth());
    EXPECT_EQ(flow->heightForWidth(250), 40);
}
