#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <vector>

namespace Orx {

class CadObject_linePro;

// Export of the straight lines of every loaded drawing as an SVG picture
// beside the active drawing: each line's first segment, black, 10 drawing
// units wide, with the y axis turned down as SVG has it.

// The drawing's path with its ".zrd" ending replaced by ".svg"; a path
// without that ending gets ".svg" appended.
QString svgOutputPath(const QString &drawingPath);

// The viewBox, in SVG units (y down): the square around the lines'
// segments with a margin of a stroke width on every side. Lines with a
// coordinate that is no finite number do not count. Without any line, or
// when the square is no finite box, the fixed box -5000 -20000 25000 25000.
QRectF svgViewBox(const std::vector<const CadObject_linePro *> &lines);

// The SVG text: the header with the viewBox, the title (XML-escaped), one
// "line" element per finite first segment, the numbers in the stored
// record form. `skipped` receives the number of lines left out for a
// coordinate that is no finite number.
QByteArray svgText(const std::vector<const CadObject_linePro *> &lines, const QString &title,
                   int *skipped = nullptr);

// Whether the bytes begin as an SVG file does: an "<svg" element within
// them.
bool looksLikeSvg(const QByteArray &head);

// The export into svgOutputPath() of the active file, through a temporary
// file renamed into place; on success the picture is opened on the desktop
// (ExchangeDesktop) and one log line counts what was left out. Without an
// active file nothing happens and the result is true. False, with the
// reason, when the output would replace the drawing or a file that is no
// SVG, or cannot be written (an existing picture then stays as it was).
bool exportSvg(QString *error = nullptr, QString *outputPath = nullptr);

} // namespace Orx
