/*
 * Accepts only the displayable objects whose owning file is the given file.
 */
#include "OrxFilterFile.h"

#include "OrxGFile.h"
#include "OrxObjectDisplable.h"

namespace Orx {

FilterFile::FilterFile(GFile *file) : file_(file)
{
}

bool FilterFile::accepts(const GObject *object) const
{
    const auto *displable = dynamic_cast<const ObjectDisplable *>(object);
    // The parent check keeps a null file_ from matching objects that have no file.
    return displable && displable->parent_ && displable->parent_ == file_;
}

QByteArray FilterFile::name() const
{
    QByteArray text("FILTER FILE ");
    if (file_)
        text += file_->path_.toUtf8();
    return text;
}

} // namespace Orx
