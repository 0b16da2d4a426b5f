/*
 * Loads the drawing objects from the file's source, and saves them back to the path only after the
 * overwrite check passes.
 */
#include "OrxGFileObjects.h"

#include "OrxGLoadSave.h"

namespace Orx {

GFileObjects::GFileObjects(const QString &path, GLoadSave *source)
    : GFile(path, source)
{
}

GFileObjects::~GFileObjects() = default;

QString GFileObjects::typeName() const
{
    return QStringLiteral("OBJECTS");
}

void GFileObjects::load()
{
    readObjects(*loadSave_);
}

bool GFileObjects::save(QString *error)
{
    if (!maySaveOver(error))
        return false;
    return writeObjects(path_, error);
}

} // namespace Orx
