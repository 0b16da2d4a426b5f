/*
 * Lays out paragraph runs inside the box, line by line from its top edge. Each run's text is cut
 * into chunks, every chunk is measured, and chunks are packed greedily onto lines of the available
 * width. Each packed piece is drawn as one text element. A run holding a cursor also gets a
 * vertical mark at that code point. Line and x position carry over from one run to the next, and
 * each paragraph starts a new line.
 */
#include "OrxEntity2Text.h"

#include "OrxCanvas.h"
#include "OrxElement.h"
#include "OrxPgraphCol.h"

#include <cmath>

namespace Orx {

Entity2Text::Entity2Text(PgraphCol *paragraphs, const Point2F &corner1, const Point2F &corner2,
                         int alignH, int alignV, Style *style, bool ownsStyle,
                         const StyleChange *styleChange, bool metric)
    : EntityStyled(style, ownsStyle, styleChange), paragraphs_(paragraphs), corner1_(corner1),
      corner2_(corner2), alignH_(alignH), alignV_(alignV), metric_(metric)
{
}

Entity2Text::~Entity2Text()
{
    delete paragraphs_;
}

QStringList Entity2Text::chunks(const QString &text)
{
    QStringList result;
    const int n = text.size();
    const QChar blank(QLatin1Char(' '));
    int i = 0;
    while (i < n) {
        const int start = i;
        // The first character, whole also when it is a surrogate pair.
        i += (text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        while (i < n && text.at(i) == blank)
            ++i;
        while (i < n && text.at(i) != blank)
            ++i;
        while (i < n && text.at(i) == blank)
            ++i;
        result << text.mid(start, i - start);
    }
    // At least one chunk is kept, so draw can always read widths.at(0).
    if (result.isEmpty())
        result << QString();
    return result;
}

double Entity2Text::height(const Canvas &canvas, double size) const
{
    // The absolute value keeps the height positive when the canvas flips an axis.
    return std::fabs(metric_ ? canvas.modelToPaper(Point2F(size, 0.0)).x() : canvas.mmToDevice(size));
}

void Entity2Text::draw(Canvas &canvas) const
{
    if (!paragraphs_)
        return;
    // All lines are spaced by the tallest run's height, not each run's own height.
    const double lineUnit = height(canvas, paragraphs_->maxTextSize());
    // Under half a pixel of em height not a letter can be seen, yet laying
    // the text out costs as much as at any size: a view of the whole of a
    // large drawing would spend most of its time on such texts.
    const double ppm = canvas.pixelsPerMetre();
    // A canvas that reports no pixel density skips the readability test.
    if (ppm > 0.0 && lineUnit * ppm < minReadablePixels)
        return;
    // Laying out costs a measurement a chunk: not for a text off the surface.
    if (isExtentOffSurface(canvas))
        return;

    Point2F a = canvas.modelToPaper(corner1_);
    Point2F b = canvas.modelToPaper(corner2_);
    double w = b.x() - a.x();
    // The box is inset by half a line unit only if it exceeds one line unit in both directions.
    // Example: lineUnit 0.004 on a box 0.05 wide gives a width of 0.046.
    if (lineUnit < w && lineUnit < b.y() - a.y()) {
        const double inset = lineUnit / 2.0;
        a = Point2F(a.x() + inset, a.y() + inset);
        b = Point2F(b.x() - inset, b.y() - inset);
        w = b.x() - a.x();
    }
    const double left = a.x();
    const double top = b.y();
    // A reversed box, with negative width, falls back to a width of 1.0.
    const double available = w < 0 ? 1.0 : w;
    const Color markColor(Color::blue);

    int line = 0;
    double x = 0.0;
    for (const Pgraph *paragraph : *paragraphs_) {
        const int itemCount = paragraph->count();
        for (int index = 0; index < itemCount; ++index) {
            const PgraphItemText *item = paragraph->get(index) ? paragraph->get(index)->asText() : nullptr;
            if (!item)
                continue;
            int cursor = item->cursorPos_;
            QString text = item->text();
            // The last run of each paragraph gets "<<" appended, which is measured and wrapped
            // with its text.
            if (index == itemCount - 1)
                text += QLatin1String("<<");
            const double h = height(canvas, item->size_);

            const QStringList pieces = chunks(text);
            QVector<double> widths;
            widths.reserve(pieces.size());
            for (const QString &chunk : pieces) {
                ElemText probe(chunk, Point2F(), h, item->color_, alignH_, alignV_, item->bold_, Angle());
                // Only the width is needed here, so the probe has no position.
                widths << canvas.textWidth(probe);
            }

            int next = 0;
            // A run that starts mid-line and whose first chunk does not fit moves to a new line.
            // On an empty line the first chunk is placed even when it is too wide.
            if (x != 0.0 && x + widths.at(0) > available) {
                ++line;
                x = 0.0;
            }
            while (next < pieces.size()) {
                const double x0 = x;
                QString piece = pieces.at(next);
                x += widths.at(next);
                ++next;
                // Example: available 0.05 and widths 0.02, 0.02, 0.02 give 0.02, then 0.04; the
                // third would reach 0.06, so the piece holds two chunks.
                while (next < pieces.size() && x + widths.at(next) <= available) {
                    piece += pieces.at(next);
                    x += widths.at(next);
                    ++next;
                }

                const double y = top - line * lineUnit * 1.3;
                ElemText element(piece, Point2F(left + x0, y), h, item->color_, alignH_, alignV_,
                                 item->bold_, Angle());
                canvas.drawElement(element);

                const int pieceLength = codePointCount(piece);
                // The cursor counts code points and is reduced by each piece it passes. A cursor
                // equal to the piece length marks the end of this piece.
                if (cursor >= 0 && cursor <= pieceLength) {
                    // Measured in the run's own height, so the mark stands
                    // where the characters are.
                    ElemText before(codePointLeft(piece, cursor), Point2F(), h, item->color_, alignH_,
                                    alignV_, item->bold_, Angle());
                    const double d = cursor == 0 ? 0.0 : canvas.textWidth(before);
                    ElemLine mark(markColor, h / 15.0, 255);
                    mark.line_.append(Point2F(left + x0 + d, y + 0.5 * lineUnit));
                    // The mark runs from half a line unit above the baseline to 1.7 below it.
                    mark.line_.append(Point2F(left + x0 + d, y - 1.7 * lineUnit));
                    canvas.drawElement(mark);
                    // One mark only, also when the cursor ends this piece.
                    cursor = -1;
                } else if (cursor >= 0) {
                    cursor -= pieceLength;
                }

                // A new line starts only while pieces remain, so the next run continues after the
                // last piece.
                if (next < pieces.size()) {
                    ++line;
                    x = 0.0;
                }
            }
            // Runs sharing a line are separated by one line unit.
            if (x != 0.0)
                x += lineUnit;
        }
        ++line;
        x = 0.0;
    }
}

} // namespace Orx
