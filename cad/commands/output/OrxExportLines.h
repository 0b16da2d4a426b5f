#pragma once

#include <QString>

#include <vector>

namespace Orx {

class CadObject_linePro;

// What the DXF and SVG exports take from the open drawings: the plain
// lines of every loaded file, in collection and file order, and a count of
// what they leave out, so that the user learns that a file without the
// lines just drawn with symbols is not a fault.
struct ExportLines
{
    std::vector<const CadObject_linePro *> lines;
    // Objects of the loaded files that are no plain line.
    int otherObjects = 0;
    // Of those, the lines with end symbols (the draw-line command's).
    int symbolLines = 0;

    static ExportLines collect();

    // "<what>: <n> objects of other kinds left out (<m> of them lines with
    // symbols); only plain lines are exported".
    QString leftOutText(const QString &what) const;
};

} // namespace Orx
