#pragma once

#include "OrxKeyValueItem.h"
#include "OrxTextFile.h"

#include <QList>
#include <QString>

class QTextStream;

namespace Orx {

// A plain line-oriented key-value text: record lines "name: value" grouped
// into items, items separated by lines without a colon. The store owns its
// items.
class KeyValueFile
{
public:
    KeyValueFile() = default;
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile &) = delete;
    KeyValueFile &operator=(const KeyValueFile &) = delete;

    QString path() const { return path_; }
    void setPath(const QString &path) { path_ = path; }

    // Replaces all items by those read from the stream (or text).
    void parse(QTextStream &stream);
    void parse(const QString &text);

    // A non-empty `path` becomes the store's path. Reads and parses the file
    // (UTF-8, up to its first NUL byte). On any result but ReadStatus::Read
    // the items read earlier remain.
    ReadStatus load(const QString &path = QString());

    // The written form: "name: " padded to 16 columns, the value, LF; one
    // empty line between items. An empty store gives the empty text.
    QString toText() const;

    // Writes toText() to the path through a QSaveFile. False (and the old
    // file untouched) when the path is empty or the write fails.
    bool save(QString *error = nullptr) const;

    void clear();

    int count() const { return items_.size(); }
    KeyValueItem *item(int index) const;

    // Removes and returns the item (the caller owns it); null for an index
    // out of range.
    KeyValueItem *takeItem(int index);
    // Takes `item` over and inserts it before `index`; a negative index or
    // one past the end appends.
    void insertItem(KeyValueItem *item, int index);

    // Appends a record to the last item, creating one when there is none.
    void addRecord(const QByteArray &name, const QString &value);

    // The first item whose first record named `name` has exactly `value`.
    KeyValueItem *findItem(const QString &value, const QByteArray &name) const;

private:
    QString path_;
    QList<KeyValueItem *> items_;
};

} // namespace Orx
