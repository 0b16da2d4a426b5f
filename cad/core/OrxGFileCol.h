#pragma once

#include "OrxGFile.h"
#include "OrxItemCol.h"

namespace Orx {

// The open drawing files, in the order they were opened and then moved.
// Owns them: deleting a file takes it out, and so does GFile::close.
class GFileCol : public ItemCol<GFile>
{
public:
    // Created on first use; lives until the program ends.
    static GFileCol &instance();

    // The first file whose path is exactly `path` (no normalisation), or
    // null.
    GFile *find(const QString &path) const;

    // Swaps the file at `index` with the one before it (down false) or after
    // it (down true); nothing when there is no such neighbour.
    void moveFile(int index, bool down);
};

} // namespace Orx
