#include "OrxGFileImage.h"

#include "OrxCadObject_image.h"
#include "OrxGLoadSave.h"
#include "OrxUpdateLock.h"

#include <QFileInfo>

namespace Orx {

GFileImage::GFileImage(const QString &path, GLoadSave *source)
    : GFile(path, source)
{
    // Object 0 is the picture, which is not saved.
    firstSaved_ = 1;
}

GFileImage::~GFileImage() = default;

QString GFileImage::typeName() const
{
    return QStringLiteral("IMAGE");
}

QString GFileImage::resolvePath(const QString &name) const
{
    if (QFileInfo(name).isAbsolute())
        return name;
    return GFile::resolvePath(name);
}

void GFileImage::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    UpdateLock lock;
    // Named absolutely, so it resolves to itself whatever the working folder.
    new CadObject_image(QFileInfo(path_).absoluteFilePath(), {}, this);
    loadCompanion();
    modified_ = false;
}

void GFileImage::loadCompanion()
{
    const QString companion = companionPath();
    if (!QFileInfo::exists(companion))
        return;
    // The reader reads only a file that is not loaded yet.
    loaded_ = false;
    GLoadSave source(companion);
    readObjects(source);
}

bool GFileImage::save(QString *error)
{
    if (!maySaveOver(error))
        return false;
    return writeObjects(companionPath(), error);
}

QString GFileImage::companionPath() const
{
    const int slash = path_.lastIndexOf(QLatin1Char('/'));
    const int dot = path_.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash)
        return path_ + QLatin1String(".zrd");
    return path_.left(dot + 1) + QLatin1String("zrd");
}

} // namespace Orx
