// Draws the panel icons of the program into a resource folder: one PNG per
// icon name under icons/, the small list controls under controls/ and the
// window icon. Every picture is drawn on a 24 by 24 grid and written at
// 48 by 48 pixels, so that it reads at 24 pixels and stays sharp at 48.
//
// Usage: make_icons <resource folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// Each entry from icons() pairs an output path with a drawing function, and main hands the entries
// one by one to write. write gives each function a painter on a transparent 48 by 48 image,
// already scaled so the function can work in 24-unit grid coordinates, and then saves the image as
// PNG. The drawing helpers set the pen and brush they need on every call, so the result of one
// call does not depend on what an earlier call left in the painter. Icons that rotate or shear
// part of their drawing wrap it in save and restore, so later shapes go back to the plain grid.
// One failed file does not stop the run; main counts failures and sets the exit status from them.
constexpr int pixels = 48;
// The span of the drawing coordinates; write scales by pixels / grid, which is 2.0 because grid is
// a double, so a point at (12, 12) lands on pixel (24, 24).
constexpr double grid = 24.0;

// Shared palette; vertex uses ink by default, page uses paper, and picture uses sky.
const QColor ink(38, 50, 56);
const QColor blue(21, 101, 192);
const QColor green(46, 125, 50);
const QColor red(198, 40, 40);
const QColor orange(239, 108, 0);
const QColor gray(120, 144, 156);
const QColor paper(250, 250, 245);
const QColor lightBlue(187, 222, 251);
const QColor lightGreen(200, 230, 201);
const QColor sky(144, 202, 249);

using Draw = std::function<void(QPainter &)>;

// Round caps and joins give rounded line ends and corners, including the ends of dashes in
// DashLine and DotLine styles.
QPen pen(const QColor &color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(color, width, style, Qt::RoundCap, Qt::RoundJoin);
    return p;
}

// Sets both the pen and the brush, so the drawing does not depend on painter state left by earlier
// calls.
void polyline(QPainter &p, const QColor &color, double width, std::initializer_list<QPointF> points,
              Qt::PenStyle style = Qt::SolidLine)
{
    p.setPen(pen(color, width, style));
    p.setBrush(Qt::NoBrush);
    // The initializer list is turned into a QVector because QPolygonF is built from one.
    p.drawPolyline(QPolygonF(QVector<QPointF>(points)));
}

void line(QPainter &p, const QColor &color, double width, QPointF a, QPointF b,
          Qt::PenStyle style = Qt::SolidLine)
{
    // A two-point polyline, so a single line gets the same round caps.
    polyline(p, color, width, {a, b}, style);
}

// A default-constructed QColor() is invalid and means "none", so callers pass QColor() to leave
// out the outline or the fill; width has no effect when there is no outline.
void polygon(QPainter &p, const QColor &fill, const QColor &outline, double width,
             std::initializer_list<QPointF> points)
{
    // Same convention as polygon; style only affects the outline.
    p.setPen(outline.isValid() ? pen(outline, width) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawPolygon(QPolygonF(QVector<QPointF>(points)));
}

void rect(QPainter &p, const QColor &fill, const QColor &outline, double width, const QRectF &r,
          Qt::PenStyle style = Qt::SolidLine)
{
    p.setPen(outline.isValid() ? pen(outline, width, style) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawRect(r);
}

// Flat caps keep the dash lengths exact; the pattern is in pen widths, so at width 1.4 each dash
// is 2.8 grid units and each gap 2.1.
void dashedRect(QPainter &p, const QColor &color, const QRectF &r)
{
    QPen dashes = pen(color, 1.4, Qt::CustomDashLine);
    dashes.setCapStyle(Qt::FlatCap);
    dashes.setDashPattern({2.0, 1.5});
    p.setPen(dashes);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void vertex(QPainter &p, QPointF c, const QColor &color = ink)
{
    // A filled 3.2-unit square centred on c with no outline; for c = (4, 20) it covers (2.4, 18.4)
    // to (5.6, 21.6).
    rect(p, color, QColor(), 0, QRectF(c.x() - 1.6, c.y() - 1.6, 3.2, 3.2));
}

void dot(QPainter &p, QPointF c, double r, const QColor &color)
{
    // With no pen the circle is exactly radius r, not widened by an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, r, r);
}

// A filled head at `tip`, pointing away from `from`.
void arrowHead(QPainter &p, QPointF tip, QPointF from, const QColor &color, double size = 3.5)
{
    // The head is a triangle: the tip, and two corners set back by size along the line and spread
    // 0.55 * size to each side.
    const double dx = tip.x() - from.x();
    const double dy = tip.y() - from.y();
    const double len = std::hypot(dx, dy);
    // If tip and from coincide there is no direction, and the division below would divide by zero,
    // so nothing is drawn.
    if (len <= 0)
        return;
    const double ux = dx / len;
    const double uy = dy / len;
    const QPointF base(tip.x() - ux * size, tip.y() - uy * size);
    // Perpendicular to the direction; for tip (20, 0), from (0, 0) and size 3.5, base is (16.5,
    // 0), side is (0, 1.925), and the triangle is (20, 0), (16.5, ±1.925).
    const QPointF side(-uy * size * 0.55, ux * size * 0.55);
    polygon(p, color, QColor(), 0, {tip, base + side, base - side});
}

// A shaft from `from` to `to` with a head at `to`.
void arrow(QPainter &p, QPointF from, QPointF to, const QColor &color, double width = 1.6,
           double head = 3.5)
{
    // The shaft stops 0.8 * head short of `to`, so its round cap stays inside the head and does
    // not poke out past the tip.
    const double len = std::hypot(to.x() - from.x(), to.y() - from.y());
    // k is the fraction of the length to keep; for (8, 9) to (14, 15) with head 3.2, len is 8.49,
    // k is about 0.70, and the shaft ends near (12.2, 13.2).
    const double k = len > 0 ? (len - head * 0.8) / len : 0;
    line(p, color, width, from, from + (to - from) * k);
    arrowHead(p, to, from, color, head);
}

void doubleArrow(QPainter &p, QPointF a, QPointF b, const QColor &color, double width = 1.4)
{
    // Both arrows start at the midpoint and point outwards, so the two shafts meet in the middle
    // with a 3.0 head at each end.
    const QPointF mid = (a + b) / 2.0;
    arrow(p, mid, a, color, width, 3.0);
    arrow(p, mid, b, color, width, 3.0);
}

// The mouse pointer with its tip at `tip`.
void pointer(QPainter &p, QPointF tip, double s = 1.0)
{
    // Each outline point is an offset from tip scaled by s; at s = 1 the pointer is 9.4 units wide
    // and 15 tall, with its tip as the first point.
    auto at = [&](double x, double y) { return QPointF(tip.x() + x * s, tip.y() + y * s); };
    polygon(p, Qt::white, ink, 1.2,
            {at(0, 0), at(0, 13), at(3.2, 10), at(5.6, 15), at(7.6, 14), at(5.3, 9.2), at(9.4, 9.2)});
}

// A sheet of paper with a folded corner.
void page(QPainter &p, const QRectF &r, const QColor &fill = paper)
{
    // The fold is 32 % of the width; for a width of 15, f is 4.8. The outline cuts off that
    // corner, and the polyline then draws the crease.
    const double f = r.width() * 0.32;
    polygon(p, fill, ink, 1.3,
            {r.topLeft(), QPointF(r.right() - f, r.top()), QPointF(r.right(), r.top() + f), r.bottomRight(),
             r.bottomLeft()});
    polyline(p, ink, 1.0,
             {QPointF(r.right() - f, r.top()), QPointF(r.right() - f, r.top() + f), QPointF(r.right(), r.top() + f)});
}

// A picture: frame, sky, hill and sun.
void picture(QPainter &p, const QRectF &r)
{
    // Every point is a fraction of r, so the picture works at any size and under the transforms
    // used in transform_image; the frame is drawn last so that it covers the edges of the sky and
    // hill.
    rect(p, sky, QColor(), 0, r);
    polygon(p, QColor(102, 187, 106), QColor(), 0,
            {QPointF(r.left(), r.bottom()), QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.45),
             QPointF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.75),
             QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.55), r.bottomRight()});
    dot(p, QPointF(r.right() - r.width() * 0.22, r.top() + r.height() * 0.25), r.height() * 0.12,
        QColor(255, 202, 40));
    rect(p, QColor(), ink, 1.4, r);
}

// A block capital T in the rectangle.
void letterT(QPainter &p, const QRectF &r, const QColor &color)
{
    // The bar is 20 % of the height and the stem 28 % of the width, centred; both start at the
    // top, so they overlap there.
    const double bar = r.height() * 0.2;
    const double stem = r.width() * 0.28;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), bar));
    p.drawRect(QRectF(r.center().x() - stem / 2, r.top(), stem, r.height()));
}

void cross(QPainter &p, QPointF c, double r, const QColor &color, double width)
{
    // Two diagonals from c - (r, r) to c + (r, r), so the cross spans 2r each way.
    line(p, color, width, c + QPointF(-r, -r), c + QPointF(r, r));
    line(p, color, width, c + QPointF(-r, r), c + QPointF(r, -r));
}

void plus(QPainter &p, QPointF c, double r, const QColor &color, double width)
{
    line(p, color, width, c + QPointF(-r, 0), c + QPointF(r, 0));
    line(p, color, width, c + QPointF(0, -r), c + QPointF(0, r));
}

// A round badge behind a small sign.
void badge(QPainter &p, QPointF c, const QColor &color)
{
    // Fixed radius 4.6 whatever the caller draws on top; the white ring sets the badge apart from
    // the shapes behind it, and callers draw the sign after the badge.
    p.setPen(pen(Qt::white, 1.2));
    p.setBrush(color);
    p.drawEllipse(c, 4.6, 4.6);
}

void fourArrows(QPainter &p, QPointF c, double r, const QColor &color)
{
    // Each unit direction is scaled by r, so each arrow runs from c to a point r away.
    for (QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        arrow(p, c, c + d * r, color, 1.8, 4.0);
}

void widthIcon(QPainter &p, double width)
{
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
}

void lineStyleIcon(QPainter &p, const QVector<qreal> &pattern)
{
    // An empty pattern means solid; otherwise the pattern is in pen widths, so at width 2.0 the
    // dashed entry {2.5, 1.5} gives 5-unit dashes and 3-unit gaps.
    QPen dashes(ink, 2.0, pattern.isEmpty() ? Qt::SolidLine : Qt::CustomDashLine, Qt::FlatCap);
    if (!pattern.isEmpty())
        dashes.setDashPattern(pattern);
    p.setPen(dashes);
    p.drawLine(QPointF(2, 12), QPointF(22, 12));
}

// One output file: where to write it and how to draw it.
struct Icon
{
    const char *path; // below the resource folder, without ".png"
    // Called once, with a painter that is already antialiased and scaled to the grid.
    Draw draw;
};

// Files are written in the order of this list.
std::vector<Icon> icons()
{
    return {
        // The toolbox.
        {"icons/edit_select", [](QPainter &p) {
             dashedRect(p, blue, QRectF(2.5, 2.5, 14, 11));
             // Drawn after the rectangle, so the pointer lies on top of the dashed edge.
             pointer(p, QPointF(10, 7), 1.0);
         }},
        {"icons/create_line", [](QPainter &p) {
             line(p, blue, 2.0, QPointF(4, 20), QPointF(20, 4));
             // Vertices are drawn after the line, so their squares cover its ends.
             vertex(p, QPointF(4, 20));
             vertex(p, QPointF(20, 4));
         }},
        {"icons/create_area", [](QPainter &p) {
             polygon(p, lightGreen, green, 1.6,
                     {QPointF(3, 18), QPointF(6, 5), QPointF(14, 8), QPointF(21, 4), QPointF(20, 20)});
             // The same points as the outline, so a square marks each corner.
             for (QPointF v : {QPointF(3, 18), QPointF(6, 5), QPointF(14, 8), QPointF(21, 4), QPointF(20, 20)})
                 vertex(p, v);
         }},
        {"icons/create_symbol", [](QPainter &p) {
             // The circle is drawn with the painter directly, because it needs both an outline and
             // a fill.
             p.setPen(pen(blue, 1.8));
             p.setBrush(lightBlue);
             p.drawEllipse(QPointF(11, 13), 7.5, 7.5);
             cross(p, QPointF(11, 13), 4.2, blue, 1.8);
             badge(p, QPointF(19, 5), green);
             // The sign is drawn after badge, on top of it.
             plus(p, QPointF(19, 5), 2.4, Qt::white, 1.4);
         }},
        {"icons/create_image", [](QPainter &p) {
             picture(p, QRectF(2.5, 5.5, 19, 14));
         }},
        {"icons/create_text", [](QPainter &p) {
             letterT(p, QRectF(4, 3, 16, 16), ink);
             line(p, blue, 1.6, QPointF(3, 21.5), QPointF(21, 21.5));
         }},
        {"icons/create_dimm", [](QPainter &p) {
             line(p, gray, 1.2, QPointF(4, 5), QPointF(4, 20));
             line(p, gray, 1.2, QPointF(20, 5), QPointF(20, 20));
             doubleArrow(p, QPointF(4.5, 9), QPointF(19.5, 9), blue);
             line(p, ink, 2.0, QPointF(4, 18), QPointF(20, 18));
         }},
        {"icons/copy", [](QPainter &p) {
             rect(p, paper, gray, 1.4, QRectF(3, 3, 12, 12));
             // The second square is drawn last, so it overlaps the first at (9, 9) to (15, 15).
             rect(p, lightBlue, blue, 1.6, QRectF(9, 9, 12, 12));
         }},
        {"icons/copy_parallel", [](QPainter &p) {
             line(p, gray, 1.8, QPointF(3, 14), QPointF(13, 4), Qt::DashLine);
             line(p, blue, 2.0, QPointF(10, 21), QPointF(21, 10));
             arrow(p, QPointF(8, 9), QPointF(14, 15), green, 1.4, 3.2);
         }},
        {"icons/edit_move", [](QPainter &p) {
             fourArrows(p, QPointF(12, 12), 10, blue);
             rect(p, lightBlue, ink, 1.2, QRectF(9, 9, 6, 6));
         }},
        {"icons/edit_move_points", [](QPainter &p) {
             polyline(p, blue, 1.8, {QPointF(3, 20), QPointF(9, 10), QPointF(21, 18)});
             polyline(p, gray, 1.2, {QPointF(3, 20), QPointF(15, 4), QPointF(21, 18)}, Qt::DashLine);
             // The moved vertex is red; the fixed end vertices are drawn last in ink.
             vertex(p, QPointF(9, 10), red);
             arrow(p, QPointF(10, 9), QPointF(14.5, 4.8), red, 1.4, 3.0);
             vertex(p, QPointF(3, 20));
             vertex(p, QPointF(21, 18));
         }},
        {"icons/edit_trim", [](QPainter &p) {
             line(p, ink, 2.0, QPointF(14, 2), QPointF(14, 22));
             line(p, blue, 2.2, QPointF(2, 12), QPointF(14, 12));
             line(p, red, 1.6, QPointF(15.5, 12), QPointF(22, 12), Qt::DotLine);
             cross(p, QPointF(19, 7), 2.2, red, 1.4);
         }},
        {"icons/edit_trimto", [](QPainter &p) {
             line(p, ink, 2.0, QPointF(19, 2), QPointF(19, 22));
             line(p, blue, 2.2, QPointF(2, 12), QPointF(10, 12));
             arrow(p, QPointF(10.5, 12), QPointF(18, 12), green, 1.6, 3.5);
         }},
        {"icons/edit_split", [](QPainter &p) {
             line(p, blue, 2.2, QPointF(2, 16), QPointF(10, 10));
             line(p, orange, 2.2, QPointF(14, 7), QPointF(22, 1.5));
             vertex(p, QPointF(10, 10));
             vertex(p, QPointF(14, 7));
             line(p, red, 1.4, QPointF(7, 3), QPointF(17, 15), Qt::DashLine);
             line(p, ink, 1.0, QPointF(2, 21), QPointF(22, 21));
         }},
        {"icons/transform_image", [](QPainter &p) {
             rect(p, QColor(), gray, 1.0, QRectF(2.5, 2.5, 12, 9), Qt::DashLine);
             // save and restore confine the transform to the picture, so the arrow after it uses
             // plain grid coordinates.
             p.save();
             p.translate(13, 15);
             p.rotate(-18);
             // The transforms apply to points in reverse order: shear, then rotation by -18
             // degrees, then translation to (13, 15). The picture is centred on the origin so that
             // it turns about its own centre.
             p.shear(0.25, 0);
             picture(p, QRectF(-7, -5, 14, 10));
             p.restore();
             arrow(p, QPointF(8, 7), QPointF(12, 11.5), red, 1.3, 3.0);
         }},
        {"icons/image_properties", [](QPainter &p) {
             picture(p, QRectF(2, 3, 17, 12));
             badge(p, QPointF(17.5, 17.5), blue);
             dot(p, QPointF(17.5, 15.2), 0.9, Qt::white);
             line(p, Qt::white, 1.5, QPointF(17.5, 17.2), QPointF(17.5, 20.2));
         }},
        {"icons/edit_symbology", [](QPainter &p) {
             line(p, red, 1.0, QPointF(3, 6), QPointF(21, 6));
             line(p, green, 2.2, QPointF(3, 12), QPointF(21, 12));
             line(p, blue, 3.6, QPointF(3, 19), QPointF(21, 19));
         }},
        {"icons/change_text", [](QPainter &p) {
             letterT(p, QRectF(2, 3, 13, 14), ink);
             // A pencil over the letter.
             p.save();
             p.translate(16, 15);
             p.rotate(45);
             rect(p, QColor(255, 193, 7), ink, 1.0, QRectF(-2, -9, 4, 11));
             polygon(p, paper, ink, 1.0, {QPointF(-2, 2), QPointF(2, 2), QPointF(0, 5.5)});
             p.restore();
         }},
        {"icons/delete", [](QPainter &p) {
             cross(p, QPointF(12, 12), 8, red, 3.4);
         }},
        {"icons/info_measure", [](QPainter &p) {
             p.save();
             p.translate(12, 12);
             p.rotate(-35);
             rect(p, QColor(255, 236, 179), ink, 1.3, QRectF(-10.5, -3.5, 21, 7));
             // Seven ticks at x = -8, -5.3, … 8.2 along the top edge; ticks with an odd i stop at
             // -1.2 and the others at 0.2, so long and short ticks alternate.
             for (int i = 0; i < 7; ++i) {
                 const double x = -8 + i * 2.7;
                 line(p, ink, 0.9, QPointF(x, -3.5), QPointF(x, i % 2 ? -1.2 : 0.2));
             }
             p.restore();
         }},
        {"icons/view_pan", [](QPainter &p) {
             rect(p, QColor(236, 239, 241), gray, 1.2, QRectF(2.5, 2.5, 19, 19));
             fourArrows(p, QPointF(12, 12), 8.5, green);
         }},
        {"icons/view_zoomrect", [](QPainter &p) {
             dashedRect(p, blue, QRectF(2.5, 2.5, 12, 9));
             p.setPen(pen(ink, 1.8));
             // Alpha 170 lets the dashed rectangle show through the lens.
             p.setBrush(QColor(255, 255, 255, 170));
             p.drawEllipse(QPointF(13, 13), 5.5, 5.5);
             // A thick line from the lens edge outwards forms the handle.
             line(p, ink, 3.0, QPointF(17, 17), QPointF(21.5, 21.5));
         }},
        {"icons/view_fit", [](QPainter &p) {
             rect(p, lightBlue, blue, 1.2, QRectF(8, 8, 8, 8));
             // One arrow from each corner of the box towards the matching corner of the icon.
             arrow(p, QPointF(7, 7), QPointF(2.5, 2.5), ink, 1.6, 3.5);
             arrow(p, QPointF(17, 7), QPointF(21.5, 2.5), ink, 1.6, 3.5);
             arrow(p, QPointF(7, 17), QPointF(2.5, 21.5), ink, 1.6, 3.5);
             arrow(p, QPointF(17, 17), QPointF(21.5, 21.5), ink, 1.6, 3.5);
         }},
        {"icons/cmd_cad_active_file_move", [](QPainter &p) {
             page(p, QRectF(2.5, 2.5, 11, 14), QColor(236, 239, 241));
             arrow(p, QPointF(9, 15), QPointF(21, 21), green, 1.8, 4.0);
         }},
        {"icons/cad_draw_papper", [](QPainter &p) {
             rect(p, QColor(207, 216, 220), QColor(), 0, QRectF(1, 1, 22, 22));
             rect(p, Qt::white, ink, 1.2, QRectF(5.5, 2.5, 13, 19));
             rect(p, QColor(), blue, 0.9, QRectF(7.5, 4.5, 9, 15), Qt::DashLine);
         }},
        {"icons/cad_print", [](QPainter &p) {
             rect(p, Qt::white, ink, 1.2, QRectF(7, 2.5, 10, 7));
             rect(p, QColor(176, 190, 197), ink, 1.4, QRectF(2.5, 9, 19, 8));
             rect(p, Qt::white, ink, 1.2, QRectF(7, 14, 10, 7.5));
             line(p, gray, 0.9, QPointF(9, 17), QPointF(15, 17));
             line(p, gray, 0.9, QPointF(9, 19), QPointF(15, 19));
             dot(p, QPointF(18.5, 11.5), 0.9, green);
         }},
        {"icons/cad_draw_line3", [](QPainter &p) {
             rect(p, QColor(), blue, 1.4, QRectF(3, 8, 12, 12));
             polyline(p, blue, 1.4, {QPointF(3, 8), QPointF(9, 3), QPointF(21, 3), QPointF(21, 15), QPointF(15, 20)});
             line(p, blue, 1.4, QPointF(15, 8), QPointF(21, 3));
             line(p, gray, 1.0, QPointF(9, 3), QPointF(9, 15), Qt::DashLine);
             polyline(p, gray, 1.0, {QPointF(3, 20), QPointF(9, 15), QPointF(21, 15)}, Qt::DashLine);
         }},
        {"icons/cad_object_scale", [](QPainter &p) {
             rect(p, lightBlue, blue, 1.4, QRectF(2.5, 12.5, 9, 9));
             rect(p, QColor(), ink, 1.2, QRectF(2.5, 2.5, 19, 19), Qt::DashLine);
             arrow(p, QPointF(10, 14), QPointF(20, 4), green, 1.6, 4.0);
         }},
        {"icons/cad_follow_link", [](QPainter &p) {
             rect(p, QColor(), ink, 1.4, QRectF(2.5, 6.5, 15, 15));
             arrow(p, QPointF(9, 15), QPointF(21, 3), blue, 1.9, 5.0);
         }},
        {"icons/sett_ortho", [](QPainter &p) {
             polyline(p, green, 2.4, {QPointF(4, 3), QPointF(4, 20), QPointF(21, 20)});
             polyline(p, ink, 1.0, {QPointF(4, 15), QPointF(9, 15), QPointF(9, 20)});
         }},
        {"icons/sett_ortho_not", [](QPainter &p) {
             polyline(p, gray, 2.0, {QPointF(4, 3), QPointF(4, 20), QPointF(21, 20)}, Qt::DotLine);
             line(p, blue, 2.2, QPointF(4, 20), QPointF(19, 6));
             vertex(p, QPointF(19, 6));
         }},
        {"icons/cmd_cad_save", [](QPainter &p) {
             polygon(p, QColor(66, 133, 244), ink, 1.3,
                     {QPointF(3, 3), QPointF(18, 3), QPointF(21, 6), QPointF(21, 21), QPointF(3, 21)});
             rect(p, Qt::white, QColor(), 0, QRectF(7, 3.7, 9, 6));
             rect(p, ink, QColor(), 0, QRectF(13, 4.5, 2, 4.2));
             rect(p, paper, ink, 0.9, QRectF(6, 13, 12, 8));
         }},
        {"icons/view_new", [](QPainter &p) {
             rect(p, Qt::white, ink, 1.3, QRectF(2.5, 4.5, 16, 13));
             rect(p, gray, QColor(), 0, QRectF(3.2, 5.2, 14.6, 2.6));
             badge(p, QPointF(18, 18), green);
             plus(p, QPointF(18, 18), 2.6, Qt::white, 1.6);
         }},

        // The command panels.
        {"icons/cad_set_draw_length_use", [](QPainter &p) {
             line(p, ink, 1.4, QPointF(3, 6), QPointF(3, 18));
             line(p, ink, 1.4, QPointF(21, 6), QPointF(21, 18));
             doubleArrow(p, QPointF(3.7, 12), QPointF(20.3, 12), blue, 1.6);
         }},
        {"icons/cad_set_draw_angle_use", [](QPainter &p) {
             line(p, ink, 1.8, QPointF(3, 20), QPointF(21, 20));
             line(p, ink, 1.8, QPointF(3, 20), QPointF(17, 5));
             p.setPen(pen(blue, 1.6));
             p.setBrush(Qt::NoBrush);
             // Arc angles are in sixteenths of a degree, counted anticlockwise from 3 o'clock. The
             // rectangle is centred on (3, 20), the corner of the angle, with radius 10, and 47
             // degrees matches the slant of the line to (17, 5), since atan(15 / 14) is about 47.
             p.drawArc(QRectF(-7, 10, 20, 20), 0, 47 * 16);
         }},
        {"icons/area_rectangle", [](QPainter &p) {
             rect(p, lightGreen, green, 1.6, QRectF(3, 6, 18, 12));
             vertex(p, QPointF(3, 18));
             vertex(p, QPointF(21, 6));
         }},
        {"icons/area_polygon", [](QPainter &p) {
             polygon(p, lightGreen, green, 1.6,
                     {QPointF(3, 14), QPointF(9, 3), QPointF(21, 8), QPointF(17, 21), QPointF(7, 19)});
             for (QPointF v : {QPointF(3, 14), QPointF(9, 3), QPointF(21, 8), QPointF(17, 21), QPointF(7, 19)})
                 vertex(p, v);
         }},
        {"icons/file", [](QPainter &p) {
             page(p, QRectF(4.5, 2.5, 15, 19));
             // Three lines of text on the page.
             for (double y : {10.0, 13.0, 16.0})
                 line(p, gray, 1.0, QPointF(7.5, y), QPointF(16.5, y));
         }},
        {"icons/offset_use", [](QPainter &p) {
             line(p, ink, 1.8, QPointF(2, 6), QPointF(22, 6));
             line(p, blue, 1.8, QPointF(2, 18), QPointF(22, 18));
             doubleArrow(p, QPointF(12, 7), QPointF(12, 17), green, 1.3);
         }},
        {"icons/trimtoother_both", [](QPainter &p) {
             polyline(p, blue, 2.2, {QPointF(3, 20), QPointF(12, 8), QPointF(21, 20)});
             // The dotted red lines continue both legs past the corner, to show the parts that are
             // removed.
             line(p, red, 1.2, QPointF(12, 8), QPointF(16, 2.7), Qt::DotLine);
             line(p, red, 1.2, QPointF(12, 8), QPointF(8, 2.7), Qt::DotLine);
             vertex(p, QPointF(12, 8), red);
         }},
        {"icons/trimtoother_both_not", [](QPainter &p) {
             line(p, ink, 2.0, QPointF(2, 8), QPointF(22, 8));
             line(p, blue, 2.2, QPointF(12, 21), QPointF(12, 8));
             line(p, red, 1.2, QPointF(12, 7), QPointF(12, 2), Qt::DotLine);
             vertex(p, QPointF(12, 8), red);
         }},
        {"icons/offset_erase_original_on", [](QPainter &p) {
             // The dashed original with a red cross means the original line is removed.
             line(p, gray, 1.6, QPointF(2, 6), QPointF(22, 6), Qt::DashLine);
             cross(p, QPointF(12, 6), 2.6, red, 1.5);
             line(p, blue, 2.0, QPointF(2, 18), QPointF(22, 18));
             arrow(p, QPointF(5, 8.5), QPointF(5, 15.5), green, 1.3, 3.0);
         }},
        {"icons/offset_erase_original_off", [](QPainter &p) {
             line(p, ink, 2.0, QPointF(2, 6), QPointF(22, 6));
             line(p, blue, 2.0, QPointF(2, 18), QPointF(22, 18));
             arrow(p, QPointF(5, 8.5), QPointF(5, 15.5), green, 1.3, 3.0);
             badge(p, QPointF(16, 12), green);
             plus(p, QPointF(16, 12), 2.4, Qt::white, 1.4);
         }},
        {"icons/attribute_line_pick_on", [](QPainter &p) {
             // An eyedropper taking a colour.
             p.save();
             // Bulb, tube and tip are drawn upright about the origin, then turned 45 degrees about
             // (12, 12); the drop below is drawn after restore, in plain grid coordinates.
             p.translate(12, 12);
             p.rotate(45);
             rect(p, ink, QColor(), 0, QRectF(-3, -10, 6, 5));
             rect(p, Qt::white, ink, 1.0, QRectF(-1.8, -5, 3.6, 10));
             polygon(p, red, ink, 0.8, {QPointF(-1.8, 5), QPointF(1.8, 5), QPointF(0, 9)});
             p.restore();
             dot(p, QPointF(4.5, 20), 2.0, red);
         }},
        {"icons/attribute_line_pick_off", [](QPainter &p) {
             // A brush putting a colour on.
             p.save();
             // Handle, ferrule and bristles are drawn upright, then turned -45 degrees about (13,
             // 11); the stroke is drawn after restore.
             p.translate(13, 11);
             p.rotate(-45);
             rect(p, QColor(141, 110, 99), ink, 0.9, QRectF(-1.5, -10, 3, 9));
             rect(p, gray, ink, 0.9, QRectF(-2.5, -1, 5, 3));
             polygon(p, blue, ink, 0.8, {QPointF(-2.5, 2), QPointF(2.5, 2), QPointF(1.2, 7), QPointF(-1.2, 7)});
             p.restore();
             line(p, blue, 2.4, QPointF(3, 21), QPointF(12, 21));
         }},
        {"icons/cad_set_select_mode_single", [](QPainter &p) {
             line(p, blue, 2.0, QPointF(2, 8), QPointF(16, 2));
             vertex(p, QPointF(9, 5), red);
             // The tip of the pointer sits just under the red vertex on the line.
             pointer(p, QPointF(9, 6), 1.05);
         }},
        {"icons/cad_set_select_mode_rectangle", [](QPainter &p) {
             dashedRect(p, blue, QRectF(2.5, 2.5, 18, 13));
             pointer(p, QPointF(13, 9), 0.95);
         }},
        {"icons/cad_set_unselect_mode_unselect", [](QPainter &p) {
             dashedRect(p, blue, QRectF(2.5, 2.5, 15, 13));
             badge(p, QPointF(17.5, 17.5), red);
             // A white minus on the red badge, against the plus on the green badge in the next
             // icon.
             line(p, Qt::white, 1.6, QPointF(15, 17.5), QPointF(20, 17.5));
         }},
        {"icons/cad_set_unselect_mode_select", [](QPainter &p) {
             dashedRect(p, blue, QRectF(2.5, 2.5, 15, 13));
             badge(p, QPointF(17.5, 17.5), green);
             plus(p, QPointF(17.5, 17.5), 2.5, Qt::white, 1.6);
         }},
        {"icons/cad_unselect_all", [](QPainter &p) {
             dashedRect(p, gray, QRectF(2.5, 2.5, 19, 19));
             cross(p, QPointF(12, 12), 5, red, 2.4);
         }},

        // The width and line-style rows.
        {"icons/line_width_010", [](QPainter &p) { widthIcon(p, 1.0); }},
        {"icons/line_width_018", [](QPainter &p) { widthIcon(p, 1.8); }},
        {"icons/line_width_025", [](QPainter &p) { widthIcon(p, 2.6); }},
        {"icons/line_width_050", [](QPainter &p) { widthIcon(p, 4.0); }},
        {"icons/line_width_100", [](QPainter &p) { widthIcon(p, 6.5); }},
        {"icons/line_width_200", [](QPainter &p) { widthIcon(p, 10.0); }},
        {"icons/ls_solid", [](QPainter &p) { lineStyleIcon(p, {}); }},
        {"icons/ls_dashed", [](QPainter &p) { lineStyleIcon(p, {2.5, 1.5}); }},
        {"icons/ls_dotted", [](QPainter &p) { lineStyleIcon(p, {0.6, 1.2}); }},
        {"icons/ls_dashdot", [](QPainter &p) { lineStyleIcon(p, {2.5, 1.2, 0.6, 1.2}); }},
        {"icons/ls_dashdotdot", [](QPainter &p) { lineStyleIcon(p, {2.5, 1.0, 0.6, 1.0, 0.6, 1.0}); }},

        // The open-files list.
        {"controls/close", [](QPainter &p) { cross(p, QPointF(12, 12), 7, red, 3.2); }},
        {"controls/arr_up", [](QPainter &p) {
             // A filled triangle with no outline, so its corners stay sharp.
             polygon(p, ink, QColor(), 0, {QPointF(12, 4), QPointF(21, 19), QPointF(3, 19)});
         }},
        {"controls/arr_down", [](QPainter &p) {
             polygon(p, ink, QColor(), 0, {QPointF(3, 5), QPointF(21, 5), QPointF(12, 20)});
         }},

        // The window: a set square on a sheet with a drawn line.
        {"cadorx", [](QPainter &p) {
             // The rounded square is drawn with the painter directly, because rect has no corner
             // radius.
             p.setPen(Qt::NoPen);
             p.setBrush(blue);
             p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
             // Alpha 220 lets a little of the blue show through the set square; the smaller blue
             // triangle is the hole in it.
             polygon(p, QColor(255, 255, 255, 220), QColor(), 0,
                     {QPointF(4, 20), QPointF(4, 4), QPointF(20, 20)});
             polygon(p, blue, QColor(), 0, {QPointF(7, 17), QPointF(7, 11), QPointF(13, 17)});
             line(p, QColor(255, 202, 40), 2.0, QPointF(9, 21.5), QPointF(21.5, 9));
         }},
    };
}

bool write(const QString &folder, const Icon &icon)
{
    // Filled with transparent, so everything the drawing leaves untouched is transparent in the
    // PNG.
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block, so painting on the image ends when it is destroyed,
        // before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Grid units become pixels at 48 / 24 = 2, so a 1.0 pen becomes 2 pixels and
        // line_width_200 becomes 20.
        painter.scale(pixels / grid, pixels / grid);
        icon.draw(painter);
    }
    // For folder "res" and path "icons/copy" this gives "res/icons/copy.png"; for "cadorx" the
    // file goes straight into the folder.
    const QString path = folder + QLatin1Char('/') + QLatin1String(icon.path) + QStringLiteral(".png");
    // Creates the folder part of the path, "res/icons" in the example above; the result is not
    // checked, so a failure shows up when the image is saved.
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    // The failure is reported with its path, and false makes main count it.
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // When no platform is set, the offscreen one lets the tool run without a display. It must be
    // set before QGuiApplication is built, because the platform is chosen during construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The argument count is checked after construction because QGuiApplication takes argc by
    // reference and removes the Qt options it recognises.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons <resource folder>\n");
        return 2;
    }
    // Decoded with the local 8-bit encoding, like other command-line text.
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    // Every icon is attempted even after a failure; exit status 1 means at least one file failed,
    // and 2 means bad usage.
    for (const Icon &icon : icons())
        failures += write(folder, icon) ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
