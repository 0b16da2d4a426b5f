#include "OrxKeyValueFile.h"

#include "OrxAssert.h"

#include <QTextStream>

namespace Orx {

namespace {

// Every record line and separator of `text`. A line ends at LF; a CR right
// before the LF is part of the line end.
QVector<QStringRef> splitLines(const QString &text)
{
    QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    for (QStringRef &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

// A value cannot hold a line end: it would end the record and the rest would
// become a line of its own.
QString withoutLineBreaks(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

KeyValueFile::~KeyValueFile()
{
    clear();
}

void KeyValueFile::parse(QTextStream &stream)
{
    parse(stream.readAll());
}

void KeyValueFile::parse(const QString &text)
{
    clear();
    auto *current = new KeyValueItem;
    for (const QStringRef &line : splitLines(text)) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            if (current->count() > 0) {
                items_.append(current);
                current = new KeyValueItem;
            }
            continue;
        }
        int start = colon + 1;
        while (start < line.size() && line.at(start) == QLatin1Char(' '))
            ++start;
        current->append(line.left(colon).toUtf8(), line.mid(start).toString());
    }
    if (current->count() > 0)
        items_.append(current);
    else
        delete current;
}

ReadStatus KeyValueFile::load(const QString &path)
{
    if (!path.isEmpty())
        path_ = path;
    QString text;
    const ReadStatus status = readTextFile(path_, text);
    if (status == ReadStatus::Read)
        parse(text);
    return status;
}

QString KeyValueFile::toText() const
{
    QString text;
    for (int i = 0; i < items_.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        const KeyValueItem *item = items_.at(i);
        for (int r = 0; r < item->count(); ++r) {
            const KeyValueRecord &record = item->record(r);
            QString line = withoutLineBreaks(QString::fromUtf8(record.name_));
            line += QLatin1String(": ");
            while (line.size() <= 15)
                line += QLatin1Char(' ');
            // The reader skips the blanks after the colon: a value that
            // would start with one is written without them, so what is
            // written reads back as written.
            const QString value = withoutLineBreaks(record.value_);
            int start = 0;
            while (start < value.size() && value.at(start) == QLatin1Char(' '))
                ++start;
            line += value.midRef(start);
            line += QLatin1Char('\n');
            text += line;
        }
    }
    return text;
}

bool KeyValueFile::save(QString *error) const
{
    return writeTextFile(path_, toText(), error);
}

void KeyValueFile::clear()
{
    qDeleteAll(items_);
    items_.clear();
}

KeyValueItem *KeyValueFile::item(int index) const
{
    ORX_ASSERT(index >= 0 && index < items_.size());
    return items_.at(index);
}

KeyValueItem *KeyValueFile::takeItem(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    return items_.takeAt(index);
}

void KeyValueFile::insertItem(KeyValueItem *item, int index)
{
    ORX_ASSERT(item != nullptr && !items_.contains(item));
    if (index < 0 || index > items_.size())
        items_.append(item);
    else
        items_.insert(index, item);
}

void KeyValueFile::addRecord(const QByteArray &name, const QString &value)
{
    if (items_.isEmpty())
        items_.append(new KeyValueItem);
    items_.last()->append(name, value);
}

KeyValueItem *KeyValueFile::findItem(const QString &value, const QByteArray &name) const
{
    for (KeyValueItem *item : items_) {
        const KeyValueRecord *record = item->find(name);
        if (record && record->value_ == value)
            return item;
    }
    return nullptr;
}

} // namespace Orx
