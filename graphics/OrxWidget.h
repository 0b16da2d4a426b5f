#pragma once

#include "OrxDisplay.h"

#include <QWidget>

namespace Orx {

class Widget;

// The transparent overlay of a view, on which the dynamic entities (rubber
// bands, previews, snap marks) are painted without touching the cached
// image.
class DisplayDynamic : public QWidget
{
public:
    explicit DisplayDynamic(Widget *view);

    // How many times the overlay was painted.
    int paintCount() const { return paintCount_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Widget *view_;
    int paintCount_ = 0;
};

// The on-screen display: paints its cached image shifted to the current
// origin, fills what the image does not cover with the background, paints
// the margins grey, and carries the overlay for the dynamic entities.
class Widget : public Display, public QWidget
{
public:
    Widget(const Point2F &origin, double scale);
    ~Widget() override;

    using QWidget::parent;

    Vector2F viewSize() const override;
    void updateDynamic() override;
    int pixelWidth() const override;
    int pixelHeight() const override;
    void repaint() override;

    // The model point under a widget pixel; the margins are not subtracted.
    Point2F pixelToModel(const Point2F &pixel) const;

    // Paints the cached image as it is (shifted when it was rendered for
    // another origin), the uncovered parts of the drawing area and the
    // margins. paintEvent renders the image first when it is not valid.
    void paintCached(QPainter &painter) const;

    DisplayDynamic *dynamic_;   // owned through Qt's parent

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

} // namespace Orx
