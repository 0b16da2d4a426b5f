#pragma once

#include <QLayout>
#include <QList>

#include <memory>
#include <vector>

namespace Orx {

class LayoutFlow;

// One placed item of a placement pass; x and y relative to the layout
// rectangle's top-left corner.
struct FlowItem {
    QLayoutItem *item = nullptr; // not owned
    int x = 0;
    int y = 0;
};

class FlowRow
{
public:
    void addItem(QLayoutItem *item, int x, int y) { items_.push_back({item, x, y}); }
    // The largest size-hint height plus vertical offset of the items; 4 for
    // a row without items, so that an empty row still shows.
    int height() const;
    bool isEmpty() const { return items_.empty(); }

    std::vector<FlowItem> items_;
};

// The rows and positions of one placement pass over a flow layout.
class Flow
{
public:
    void build(const LayoutFlow &layout, int width);
    std::vector<FlowItem> items() const;

    std::vector<FlowRow> rows_;
};

// Lays its items out left to right in rows that wrap at the width, obeying
// the EasyViewSpacer instructions between them. Items keep their size hint;
// nothing is stretched.
class LayoutFlow : public QLayout
{
public:
    enum Alignment { Top = 0, Centre = 1, Bottom = 2 };

    LayoutFlow(QWidget *parent, int alignment, int margin);
    explicit LayoutFlow(int margin);
    ~LayoutFlow() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

    // Places the items in the rectangle (only computes with testOnly) and
    // returns the lowest bottom edge; 0 without items.
    int doLayout(const QRect &rect, bool testOnly) const;

    int alignmentMode() const { return alignment_; }
    const QList<QLayoutItem *> &items() const { return items_; }

private:
    QList<QLayoutItem *> items_;
    int alignment_ = Top;
};

} // namespace Orx
