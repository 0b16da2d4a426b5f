#pragma once

#include "OrxFilter.h"

namespace Orx {

class GFile;

// The objects of one drawing file: CAD objects whose owning file is that
// file. Objects without a file (prototypes, previews) never pass.
class FilterFile : public Filter
{
public:
    // The file is not owned.
    explicit FilterFile(GFile *file);

    bool accepts(const GObject *object) const override;
    // "FILTER FILE " and the file's path.
    QByteArray name() const override;

    GFile *file() const { return file_; }

    GFile *file_;
};

} // namespace Orx
