/*
 * Reads and writes reference lists, the text files beside a drawing that place other open drawings
 * under it. parseRefs splits the text into records with splitRecords, fills one FileReference per
 * record from the keys it knows, and turns the first record without a "reference" key into the
 * drawing's own entry. referenceListText writes the same format from the open-file collection, and
 * writeActiveReferenceList stores that text at refsPath of the active file.
 */
#include "OrxFileReference.h"

#include "OrxActiveFile.h"
#include "OrxGFile.h"
#include "OrxGFileCol.h"
#include "OrxStoredNumber.h"
#include "OrxTextFile.h"

#include <QVector>

namespace Orx {

FileReference::FileReference(const QString &file, const QPointF &offset, double scale,
                             bool flipX, bool flipY, double angle)
    : isThis_(false), file_(file), scale_(scale), offset_(offset), flipX_(flipX),
      flipY_(flipY), angle_(angle)
{
}

FileReference::FileReference(const QString &file, bool isThis) : isThis_(isThis), file_(file)
{
}

QString refsPath(const QString &drawingPath)
{
    // The match is case-sensitive: "a/b.zrd" gives "a/b.refs", while "a/b.ZRD" gives
    // "a/b.ZRD.refs".
    static const QString zrd = QStringLiteral(".zrd");
    if (drawingPath.endsWith(zrd))
        return drawingPath.left(drawingPath.size() - zrd.size()) + QStringLiteral(".refs");
    return drawingPath + QStringLiteral(".refs");
}

namespace {

struct Entry
{
    QString key;
    QString value;
};

// The records of the text: a line with a colon adds an entry to the current
// record; a line without one closes the current record (when it has
// entries) and becomes the first entry of the next, so "this" and each
// empty line start a record of their own.
QVector<QVector<Entry>> splitRecords(const QString &text)
{
    QVector<QVector<Entry>> records;
    QVector<Entry> current;
    QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    // A final line end ends the last line; it starts none.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QStringRef line : lines) {
        // Drops the carriage return of a CRLF line end, so values and keys compare the same for
        // either line-end style.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            if (!current.isEmpty()) {
                records.append(current);
                current.clear();
            }
            // Only the value loses its leading blanks; the key keeps the whole line, so "this"
            // gives key and value "this" and an empty line gives an empty key and value.
            int start = 0;
            while (start < line.size() && line.at(start) == QLatin1Char(' '))
                ++start;
            current.append({line.toString(), line.mid(start).toString()});
            continue;
        }
        // "offset-num: 1 2" gives key "offset-num" and value "1 2"; the key is not trimmed, so a
        // key with leading blanks matches none of the names parseRefs looks for.
        int start = colon + 1;
        while (start < line.size() && line.at(start) == QLatin1Char(' '))
            ++start;
        current.append({line.left(colon).toString(), line.mid(start).toString()});
    }
    if (!current.isEmpty())
        records.append(current);
    return records;
}

// The numbers of a value: pieces between single blanks, empty ones skipped;
// a piece that is no number counts as 0.
QVector<double> numbers(const QString &value)
{
    QVector<double> result;
    const QVector<QStringRef> pieces = value.splitRef(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QStringRef &piece : pieces)
        result.append(storedNumberValue(piece));
    return result;
}

double number(const QVector<double> &values, int i)
{
    return i < values.size() ? values.at(i) : 0.0;
}

QString flagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QList<FileReference> parseRefs(const QString &text, const QString &drawingPath)
{
    QList<FileReference> result;
    bool thisPlaced = false;
    for (const QVector<Entry> &record : splitRecords(text)) {
        // Each record starts from the default placement; unknown keys are ignored, and a repeated
        // key overrides the earlier one.
        FileReference ref(QString(), false);
        for (const Entry &entry : record) {
            if (entry.key == QLatin1String("reference")) {
                ref.file_ = entry.value;
            } else if (entry.key == QLatin1String("offset-num")) {
                const QVector<double> v = numbers(entry.value);
                ref.offset_ = QPointF(number(v, 0), number(v, 1));
            } else if (entry.key == QLatin1String("scale-num")) {
                ref.scale_ = number(numbers(entry.value), 0);
            } else if (entry.key == QLatin1String("flipx-num")) {
                // Only a value of exactly 1 sets the flag; 0, other numbers or no number leave it
                // false.
                if (number(numbers(entry.value), 0) == 1.0)
                    ref.flipX_ = true;
            } else if (entry.key == QLatin1String("flipy-num")) {
                if (number(numbers(entry.value), 0) == 1.0)
                    ref.flipY_ = true;
            } else if (entry.key == QLatin1String("angle-num")) {
                ref.angle_ = number(numbers(entry.value), 0);
            }
        }
        // A record without a file is the "this" record or a record started by an empty line; only
        // the first of these becomes the drawing's own entry, and a text without any gets none.
        if (!ref.file_.isEmpty()) {
            result.append(ref);
        } else if (!thisPlaced) {
            thisPlaced = true;
            result.append(FileReference(drawingPath, true));
        }
    }
    return result;
}

QList<FileReference> readRefs(const QString &drawingPath)
{
    QString text;
    // A missing or unreadable list gives an empty result, the same as a list with no records.
    if (readTextFile(refsPath(drawingPath), text) != ReadStatus::Read)
        return {};
    return parseRefs(text, drawingPath);
}

QString referenceListText(const GFileCol &files, const GFile *active)
{
    QString text;
    const int count = files.count();
    for (int i = 0; i < count; ++i) {
        const GFile *file = files.get(i);
        // Written as "this" plus an empty line, so parseRefs reads it back as a record of its own
        // and the next record starts with an empty-key entry.
        if (file == active) {
            text += QStringLiteral("this\n\n");
            continue;
        }
        text += QStringLiteral("reference: ") + file->path_ + QLatin1Char('\n');
        text += QStringLiteral("offset-num: ") + storedNumberText(file->offset_.x())
                + QLatin1Char(' ') + storedNumberText(file->offset_.y()) + QLatin1Char('\n');
        text += QStringLiteral("scale-num: ") + storedNumberText(file->scale_) + QLatin1Char('\n');
        text += QStringLiteral("flipx-num: ") + flagText(file->mirrorY_) + QLatin1Char('\n');
        text += QStringLiteral("flipy-num: ") + flagText(file->mirrorX_) + QLatin1Char('\n');
        text += QStringLiteral("angle-num: ") + storedNumberText(file->angle_.degrees());
        // No separator follows the last record; two files with the active one first give "this",
        // an empty line, then the six lines of the other file.
        if (i != count - 1)
            text += QStringLiteral("\n\n");
    }
    return text;
}

bool writeActiveReferenceList(QString *error)
{
    GFile *active = ActiveFile::file();
    // With no active file there is nothing to write, which counts as success.
    if (!active)
        return true;
    return writeTextFile(refsPath(active->path_), referenceListText(GFileCol::instance(), active),
                         error);
}

} // namespace Orx
