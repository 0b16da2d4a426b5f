#pragma once

#include "OrxGFile.h"

namespace Orx {

// An image-description file ("orximgd"): a drawing whose object 0 is the
// picture of the same base name one folder up ("../<name>.png"), followed
// by the drawing's own records.
class GFileImgDescr : public GFile
{
public:
    explicit GFileImgDescr(const QString &path, GLoadSave *source = nullptr);
    ~GFileImgDescr() override;

    QString typeName() const override;
    // The picture, then the file's records through the drawing reader (with
    // its gid pre-pass), once.
    void load() override;
    // Every object in the drawing syntax; the picture writes an empty
    // record, so the file starts with an empty line.
    bool save(QString *error = nullptr) override;
    GFileImgDescr *asImgDescr() override { return this; }

    // The name of the picture object: "../", the complete base name, ".png".
    QString pictureName() const;
};

} // namespace Orx
