/*
 * Reads control text in two stages: zmlRecords splits lines into key/value records, and zmlRead
 * sends each record whose type is "control" to a reader for its control kind. Each reader appends
 * its spacer items and its control item to one shared list, so the list order is the layout order.
 * The expand functions are plain text substitutions run before reading, each ending by turning ";"
 * into line breaks. Reading is lenient: a bad number counts as 0, and an unknown control kind adds
 * nothing.
 */
#include "OrxZml.h"

#include "OrxPanelEscape.h"

#include <QStringList>
#include <QVector>

namespace Orx {

namespace {

void replaceAll(QString &text, const char *from, const char *to)
{
    // A literal, case-sensitive replacement of every occurrence, including ones inside text that
    // an earlier replacement inserted.
    text.replace(QLatin1String(from), QLatin1String(to));
}

// Values are not validated: whatever is not a decimal integer counts as 0.
int intValue(const QString &value)
{
    bool ok = false;
    // The value is trimmed, so " 12 " reads as 12, while "12px" fails and gives 0.
    const int n = value.trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

// A size below zero, whatever the number, leaves the control its own: -1.
int sizeValue(const QString &value)
{
    const int n = intValue(value);
    // For example, "-7" gives -1 and "abc" gives 0.
    return n < 0 ? -1 : n;
}

QString stripLeadingBlanks(const QString &s)
{
    int i = 0;
    // Only blanks are stripped, not tabs, and trailing blanks stay in the value.
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

void readText(const ZmlRecord &record, QList<ZmlItem> &items)
{
    QString label = record.value(QStringLiteral("text"));
    const QString command = record.command();
    // The command travels percent-encoded in the link target: a quote or a
    // markup character in it cannot end the attribute.
    if (!command.isEmpty())
        label = commandLink(command, label);

    // The test runs after link wrapping, so "<hup>" or "<space>" with a command becomes a link
    // label instead of a spacer.
    if (label == QLatin1String("<hup>")) {
        items.append(ZmlItem::spacer(ZmlItem::NewLine, 0));
        return;
    }
    if (label == QLatin1String("<space>")) {
        items.append(ZmlItem::spacer(ZmlItem::OffsetX, 5));
        return;
    }
    // Every label is preceded by a vertical spacer of 5.
    items.append(ZmlItem::spacer(ZmlItem::RelativeY, 5));
    ZmlItem item;
    item.kind = ZmlItem::Label;
    item.text = label;
    // This is a substring test: "img" anywhere in the label, even in a link target, gives the
    // frame.
    item.bordered = label.contains(QLatin1String("img"));
    items.append(item);
}

void readButton(const ZmlRecord &record, QList<ZmlItem> &items)
{
    ZmlItem item;
    item.kind = ZmlItem::Button;
    item.command = record.command();
    item.text = record.value(QStringLiteral("text"));
    if (record.has(QStringLiteral("icon"))) {
        item.icon = record.value(QStringLiteral("icon"));
        // An icon button gets size 24; a button without an icon gets a RelativeY spacer of 2
        // instead.
        item.iconSize = 24;
    } else {
        items.append(ZmlItem::spacer(ZmlItem::RelativeY, 2));
    }
    if (record.has(QStringLiteral("color"))) {
        const QStringList parts = record.value(QStringLiteral("color")).split(QLatin1Char(','));
        // With fewer than three parts the color is ignored, and extra parts are ignored too; each
        // part is clamped, so "300,-5,x" gives (255, 0, 0).
        if (parts.size() > 2) {
            item.hasColor = true;
            item.color = QColor(qBound(0, intValue(parts.at(0)), 255),
                                qBound(0, intValue(parts.at(1)), 255),
                                qBound(0, intValue(parts.at(2)), 255));
            // "mark" and the icon size of 24 take effect only with a usable color.
            item.marked = record.has(QStringLiteral("mark"));
            item.iconSize = 24;
        }
    }
    item.active = record.has(QStringLiteral("active"));
    // An explicit "iconsize" is read last, so it overrides the 24 set by an icon or a color.
    if (record.has(QStringLiteral("iconsize")))
        item.iconSize = sizeValue(record.value(QStringLiteral("iconsize")));
    items.append(item);
}

void readButtonEx(const ZmlRecord &record, QList<ZmlItem> &items)
{
    ZmlItem item;
    item.kind = ZmlItem::ButtonEx;
    item.command = record.command();
    if (record.has(QStringLiteral("icon"))) {
        item.icon = record.value(QStringLiteral("icon"));
        // A ButtonEx with an icon defaults to 150 and gets no spacer.
        item.iconSize = 150;
    }
    item.text = record.value(QStringLiteral("text"));
    if (record.has(QStringLiteral("iconsize")))
        item.iconSize = sizeValue(record.value(QStringLiteral("iconsize")));
    item.active = record.has(QStringLiteral("active"));
    items.append(item);
}

void readEdit(const ZmlRecord &record, QList<ZmlItem> &items)
{
    // An edit box is preceded by a vertical spacer of 3.
    items.append(ZmlItem::spacer(ZmlItem::RelativeY, 3));
    ZmlItem item;
    item.kind = ZmlItem::Edit;
    item.command = record.command();
    if (record.has(QStringLiteral("width")))
        item.width = sizeValue(record.value(QStringLiteral("width")));
    item.text = record.value(QStringLiteral("text"));
    items.append(item);
}

void readSpacer(const ZmlRecord &record, QList<ZmlItem> &items)
{
    // A spacer record without a "spacer" key adds no item.
    if (!record.has(QStringLiteral("spacer")))
        return;
    const QString word = record.value(QStringLiteral("spacer"));
    // Any word not matched below, "offset_x" included, gives OffsetX.
    int kind = ZmlItem::OffsetX;
    if (word == QLatin1String("newline"))
        kind = ZmlItem::NewLine;
    else if (word == QLatin1String("relative_y"))
        kind = ZmlItem::RelativeY;
    else if (word == QLatin1String("minx"))
        kind = ZmlItem::MinX;
    const int value = intValue(record.value(QStringLiteral("value")));
    // Here a negative value becomes 0, not -1 as in sizeValue.
    items.append(ZmlItem::spacer(kind, value < 0 ? 0 : value));
}

} // namespace

void zmlExpandPrefixes(QString &text)
{
    // Every expansion separates its entries with ";", so ";" is turned into line breaks only after
    // all the prefixes. "TAB:" ends on "value:", so the number written after it becomes the value.
    replaceAll(text, "TEXT:", "type: control;control:text;text:");
    replaceAll(text, "BUTTON:", "type: control;control:button;cmd:");
    replaceAll(text, "BUTTONEX:", "type: control;control:buttonex;cmd:");
    replaceAll(text, "EDIT:", "type: control;control:edit;cmd:");
    replaceAll(text, "NEWLINE:", "type: control;control:spacer;spacer:newline");
    replaceAll(text, "SPACE:", "type: control;control:spacer;spacer:offset_x;value:5");
    replaceAll(text, "TAB:", "type: control;control:spacer;spacer:minx;value:");
    replaceAll(text, ";", "\n");
    // Restored after the ";" step, so the ";" that ends the entity survives.
    replaceAll(text, "&nbsp_", "&nbsp;");
}

void zmlExpandShort(QString &text)
{
    // The patterns contain ";", so they must be matched before ";" becomes a line break.
    replaceAll(text, "T:C;", "type: control;");
    replaceAll(text, "C:T;", "control: text;");
    replaceAll(text, "C:B;", "control: button;");
    replaceAll(text, "C:E;", "control: edit;");
    replaceAll(text, ";", "\n");
    replaceAll(text, "&nbsp_", "&nbsp;");
}

void zmlExpandTwoLetter(QString &text, bool editBoxes)
{
    // The replacements are lower case, so no later pair can be formed from an earlier replacement.
    replaceAll(text, "TC", "type: control");
    replaceAll(text, "CT", "control: text");
    replaceAll(text, "CB", "control: button");
    if (editBoxes)
        replaceAll(text, "CE", "control: edit");
    replaceAll(text, ";", "\n");
}

bool ZmlRecord::has(const QString &key) const
{
    // A linear scan that stops at the first entry with the key.
    for (const ZmlEntry &e : entries_)
        if (e.key == key)
            return true;
    return false;
}

QString ZmlRecord::value(const QString &key) const
{
    for (const ZmlEntry &e : entries_)
        if (e.key == key)
            return e.value;
    return QString();
}

QString ZmlRecord::command() const
{
    QString joined;
    // Entries cmd "a", text "x", cmd "b" give "a;b"; cmd "" then "b" gives "b", and cmd "a" then
    // "" gives "a;".
    for (const ZmlEntry &e : entries_) {
        if (e.key != QLatin1String("cmd"))
            continue;
        if (!joined.isEmpty())
            joined += QLatin1Char(';');
        joined += e.value;
    }
    return joined;
}

QList<ZmlRecord> zmlRecords(const QString &text)
{
    QString t = text;
    // Replaced before splitting, so "<br>" separates lines exactly as "\n" does.
    t.replace(QLatin1String("<br>"), QLatin1String("\n"));

    QVector<QStringRef> lines = t.splitRef(QLatin1Char('\n'));
    // Only the final empty line is dropped. Any other empty line has no colon, so it closes the
    // open record and starts a new one with the entry ("", "").
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // a final line break ends the last line, it opens none

    QList<ZmlRecord> records;
    ZmlRecord current;
    for (QStringRef ref : lines) {
        // CRLF line ends read the same as LF ones.
        if (ref.endsWith(QLatin1Char('\r')))
            ref.chop(1);
        const QString line = ref.toString();
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            // The key is the untrimmed text before the first colon, so "text: a:b" gives key
            // "text" and value "a:b".
            current.append(line.left(colon), stripLeadingBlanks(line.mid(colon + 1)));
            continue;
        }
        if (!current.isEmpty()) {
            records.append(current);
            current = ZmlRecord();
        }
        // A line without a colon becomes both key and value, so "hr" gives the entry ("hr", "hr").
        current.append(line, stripLeadingBlanks(line));
    }
    // The last open record is kept even when no line without a colon follows it.
    if (!current.isEmpty())
        records.append(current);
    return records;
}

ZmlItem ZmlItem::spacer(int kind, double value)
{
    ZmlItem item;
    item.kind = Spacer;
    item.spacerKind = kind;
    item.spacerValue = value;
    return item;
}

QList<ZmlItem> zmlRead(const QString &text)
{
    QList<ZmlItem> items;
    for (const ZmlRecord &record : zmlRecords(text)) {
        // Only the record's first "type" entry counts, and it must be exactly "control".
        if (!record.has(QStringLiteral("type")) || record.value(QStringLiteral("type")) != QLatin1String("control"))
            continue;
        const QString kind = record.value(QStringLiteral("control"));
        if (kind == QLatin1String("text")) {
            readText(record, items);
        } else if (kind == QLatin1String("button")) {
            readButton(record, items);
        } else if (kind == QLatin1String("buttonex")) {
            readButtonEx(record, items);
        } else if (kind == QLatin1String("edit")) {
            readEdit(record, items);
        } else if (kind == QLatin1String("spacer")) {
            readSpacer(record, items);
        } else if (kind == QLatin1String("hr")) {
            // A line of hyphens, shown as plain text and added without any spacer.
            ZmlItem item;
            item.kind = ZmlItem::Label;
            item.plainText = true;
            item.text = QStringLiteral("-------------------------------------");
            items.append(item);
        }
    }
    return items;
}

} // namespace Orx
