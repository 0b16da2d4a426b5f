#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <vector>

namespace Orx {

// Import of the LINE entities of a DXF file into a drawing file of the
// same folder and base name. The DXF is read as group-code / value pairs,
// so files of any program and version are read alike (z groups or none,
// subclass markers or none, codes padded or not, LF or CR LF); only the
// entities of the ENTITIES section count, since those in block definitions
// are not placed. A DXF point (x, y) becomes the drawing point (-y, x), a
// quarter turn counter-clockwise.

struct DxfLineSet
{
    // Start and end of each LINE, as the DXF gives them.
    std::vector<std::pair<QPointF, QPointF>> lines;
    // LINE entities without a finite start and end (a group missing or no
    // number).
    int brokenLines = 0;
    // Entities of other kinds.
    int otherEntities = 0;
};

// Reads the LINE entities of a DXF text. False, with the reason, when the
// text is no DXF (it must open with a section, after any comments), is a
// binary DXF, or a group code is no number.
bool readDxfLines(const QByteArray &text, DxfLineSet *set, QString *error);

// The records of the lines in the drawing-file format: per line "type",
// "entity" line, the two points turned to (-y, x) in the stored number
// form, colour 64 64 64 and width 0.25.
QByteArray dxfLinesAsDrawing(const DxfLineSet &set);

// The input used when none is given: orxs/cad/import.dxf in the home
// folder.
QString defaultDxfImportPath();

// The drawing written for an input: its folder, its name without the last
// suffix, ".zrd".
QString dxfImportOutputPath(const QString &input);

// Files larger than this are refused rather than read.
constexpr qint64 maxDxfImportBytes = qint64(1) << 30;

// The import: reads the input, writes the drawing through a temporary file
// renamed into place. An existing drawing is replaced only when the
// desktop (ExchangeDesktop) confirms it; `declined` is set when the user
// said no. False, with the reason, when the input cannot be read or is no
// DXF, the drawing would replace the input, an existing drawing may not be
// replaced, or the drawing cannot be written; every file then stays as it
// was. `outputPath` receives the drawing's path, `set` what was read.
bool importDxf(const QString &input, QString *error, QString *outputPath = nullptr,
               DxfLineSet *set = nullptr, bool *declined = nullptr);

} // namespace Orx
