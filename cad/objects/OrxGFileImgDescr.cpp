/*
 * Treats an image-description file as a drawing whose first object is a picture. Load inserts the
 * picture, then runs the file's records through the shared reader; save writes every object back
 * to the same path.
 */
#include "OrxGFileImgDescr.h"

#include "OrxCadObject_image.h"
#include "OrxGLoadSave.h"
#include "OrxUpdateLock.h"

#include <QFileInfo>

namespace Orx {

GFileImgDescr::GFileImgDescr(const QString &path, GLoadSave *source)
    : GFile(path, source)
{
}

GFileImgDescr::~GFileImgDescr() = default;

QString GFileImgDescr::typeName() const
{
    return QStringLiteral("IMGDESCR");
}

QString GFileImgDescr::pictureName() const
{
    // The complete base name drops only the last suffix, so "maps/a.b.orximgd" gives "../a.b.png".
    return QStringLiteral("../") + QFileInfo(path_).completeBaseName() + QStringLiteral(".png");
}

void GFileImgDescr::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    UpdateLock lock;
    // It is created before anything is read, which makes it object 0.
    new CadObject_image(pictureName(), {}, this);
    // The reader reads only a file that is not loaded yet.
    loaded_ = false;
    readObjects(*loadSave_);
}

bool GFileImgDescr::save(QString *error)
{
    if (!maySaveOver(error))
        return false;
    return writeObjects(path_, error);
}

} // namespace Orx
