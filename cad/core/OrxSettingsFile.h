#pragma once

#include <QByteArray>
#include <QString>

namespace Orx {

class KeyValueFile;

// The value of the record `name` in the first item of
// <root>/config/settings.orx; empty without such an item or record.
QString readSetting(const QByteArray &name);

// Loads the store from its current path when that file exists; otherwise
// prints "default for <path>" and appends one item with the records
// "type: file_info" and "category: DEFAULT". The store's path then becomes
// `newPath`.
void loadOrDefault(KeyValueFile &store, const QString &newPath);

} // namespace Orx
