#include "OrxGFileCol.h"

#include <algorithm>

namespace Orx {

GFileCol &GFileCol::instance()
{
    // Never destroyed: files hold objects whose destructors reach other
    // singletons, which may be gone during static destruction.
    static GFileCol *collection = new GFileCol;
    return *collection;
}

GFile *GFileCol::find(const QString &path) const
{
    for (GFile *file : *this) {
        if (file && file->path_ == path)
            return file;
    }
    return nullptr;
}

void GFileCol::moveFile(int index, bool down)
{
    const int other = down ? index + 1 : index - 1;
    if (count() < 2 || index < 0 || index >= count() || other < 0 || other >= count())
        return;
    const int low = std::min(index, other);
    GFile *file = get(low + 1);
    insert(file, low);   // moving within the list keeps it owned
}

} // namespace Orx
