/*
 * Reads one named setting from the settings file, and loads a key-value store or seeds it with a
 * default item before moving its path to a new location.
 */
#include "OrxSettingsFile.h"

#include "OrxKeyValueFile.h"
#include "OrxRootPath.h"

#include <QFileInfo>

#include <iostream>

namespace Orx {

QString readSetting(const QByteArray &name)
{
    KeyValueFile store;
    // A fresh store is loaded on every call, so repeated reads go to the file each time.
    store.load(rootPath() + QLatin1String("/config/settings.orx"));
    if (store.count() == 0)
        return QString();
    return store.item(0)->value(name);
}

void loadOrDefault(KeyValueFile &store, const QString &newPath)
{
    // An empty path counts as missing, so the store gets the default item.
    if (!store.path().isEmpty() && QFileInfo::exists(store.path())) {
        store.load();
    } else {
        std::cout << "default for " << store.path().toStdString() << std::endl;
        auto *item = new KeyValueItem;
        item->append("type", QStringLiteral("file_info"));
        item->append("category", QStringLiteral("DEFAULT"));
        store.insertItem(item, -1);
    }
    // Set after loading, so the content comes from the old path while later uses of the path see
    // newPath.
    store.setPath(newPath);
}

} // namespace Orx
