/*
 * Walks every file of the collection, skipping null and unloaded ones, and sorts each object into
 * either the plain-line list or the left-out counts, which leftOutText turns into one log
 * sentence.
 */
#include "OrxExportLines.h"

#include "OrxCadLine.h"
#include "OrxCadObject_linePro.h"
#include "OrxGFile.h"
#include "OrxGFileCol.h"

namespace Orx {

ExportLines ExportLines::collect()
{
    ExportLines found;
    for (const GFile *file : GFileCol::instance()) {
        if (!file || !file->loaded_)
            continue;
        for (const ObjectDisplable *object : file->objects_) {
            // A plain line is taken before the other checks, so it is never also counted as left
            // out.
            if (const auto *line = dynamic_cast<const CadObject_linePro *>(object)) {
                found.lines.push_back(line);
                continue;
            }
            ++found.otherObjects;
            // Symbol lines are counted inside otherObjects, not beside it: 3 left out, 2 of them
            // symbol lines, reads "3 objects ... (2 of them ...)".
            if (dynamic_cast<const CadLine *>(object))
                ++found.symbolLines;
        }
    }
    return found;
}

QString ExportLines::leftOutText(const QString &what) const
{
    return QStringLiteral("%1: %2 objects of other kinds left out (%3 of them lines with symbols); "
                          "only plain lines are exported")
        .arg(what)
        .arg(otherObjects)
        .arg(symbolLines);
}

} // namespace Orx
