#pragma once

#include "OrxGFile.h"

namespace Orx {

// A picture (png, jpg, jpeg) opened as a drawing: the picture is object 0,
// and the objects drawn over it live in a companion drawing file beside the
// picture, which saving writes; the picture itself is never written.
class GFileImage : public GFile
{
public:
    explicit GFileImage(const QString &path, GLoadSave *source = nullptr);
    ~GFileImage() override;

    QString typeName() const override;
    // An absolute name as it is; a relative one against the picture's
    // folder, as in every drawing.
    QString resolvePath(const QString &name) const override;
    // The picture as object 0, then the companion's objects (once).
    void load() override;
    // Writes every object but the picture to the companion path.
    bool save(QString *error = nullptr) override;
    GFileImage *asImage() override { return this; }

    // The path with the suffix of its file name replaced by "zrd" (".zrd"
    // appended when the file name has none); the folders stay as they are.
    QString companionPath() const;
    // Reads the companion's records after the picture when it exists.
    void loadCompanion();
};

} // namespace Orx
