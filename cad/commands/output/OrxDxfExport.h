#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace Orx {

class CadObject_linePro;

// Export of the straight lines of every loaded drawing into one DXF file
// beside the active drawing. The file is the template "/resource/seed.dxf"
// with one LINE entity per line in place of its marker "$$$ENTITIES$$$";
// layer and line type follow from each line's colour, width and style.

// The marker the template holds where the entities go. It stands right
// after a group code 0 line, and the "0" that follows the last entity
// introduces whatever comes after the marker.
extern const char dxfEntitiesMarker[];

// The template under the resource root.
QString dxfTemplatePath();

// The drawing's path with its ".zrd" ending replaced by ".dxf"; a path
// without that ending gets ".dxf" appended, so the export never lands on
// the drawing itself.
QString dxfOutputPath(const QString &drawingPath);

// Layer, line type and DXF true colour (-1: grey, written as colour 7
// alone) of a line.
QByteArray dxfLayer(const CadObject_linePro &line);
QByteArray dxfLineType(const QByteArray &styleName);
int dxfTrueColor(const CadObject_linePro &line);

// The LINE entity of the line's first segment, as placed in the drawing,
// ending with the group code 0 of whatever follows. `handle` is its own
// handle (hex); `owner` the handle of the model-space block record, none
// when empty. Empty for a line with fewer than two points.
QByteArray dxfLineEntity(const CadObject_linePro &line, const QByteArray &handle,
                         const QByteArray &owner = QByteArray());

// The template text with the entities of the lines in place of every
// marker. Each entity gets a handle of its own above every handle the
// template holds (and at least its $HANDSEED), and $HANDSEED becomes the
// next free handle. The colour trace of each line (see exportDxf) is
// appended to `trace` when given.
QByteArray fillDxfTemplate(const QByteArray &templateText,
                           const std::vector<const CadObject_linePro *> &lines,
                           QByteArray *trace = nullptr);

// Whether the bytes begin as a DXF file does (ASCII: comments, then the
// first "0" / "SECTION" pair; or the binary DXF sentinel).
bool looksLikeDxf(const QByteArray &head);

// The export: the lines of every loaded file of the open-file collection,
// in collection and file order, into dxfOutputPath() of the active file.
// Writes one colour trace line per line to standard output (a row of "="
// for orange, "hallo" when blue is 0, then "r g b"). Without an active file
// nothing happens and the result is true. After a successful write one log
// line counts the objects of other kinds that were left out. False, with the reason in
// `error`, when the template cannot be read or has no marker, when the
// output would replace the drawing or a file that is not a DXF, or when
// it cannot be written (an existing DXF then stays as it was). `outputPath`
// receives the path written.
bool exportDxf(QString *error = nullptr, QString *outputPath = nullptr);

} // namespace Orx
