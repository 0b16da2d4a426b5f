#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The control-text notation of the control panels: lines of "key: value",
// records separated by lines without a colon, one control per record. The
// reader here is a pure function from text to layout items, so that what a
// text makes can be checked without widgets.

namespace Orx {

// Prefix forms, in their fixed order: "TEXT:", "BUTTON:", "BUTTONEX:",
// "EDIT:", "NEWLINE:", "SPACE:", "TAB:", then ";" to line breaks and "&nbsp_"
// to "&nbsp;". Changes the text it is given.
void zmlExpandPrefixes(QString &text);

// Colon forms: "T:C;", "C:T;", "C:B;", "C:E;", then ";" to line breaks and
// "&nbsp_" to "&nbsp;".
void zmlExpandShort(QString &text);

// Two-letter forms: "TC", "CT", "CB", "CE" (only with edit boxes, since the
// pair is common in captions), then ";" to line breaks. Prefix forms must be
// expanded before: "SPACE:" holds "CE".
void zmlExpandTwoLetter(QString &text, bool editBoxes = false);

struct ZmlEntry {
    QString key;
    QString value;
};

// One record: the entries of one control, in the order written.
class ZmlRecord
{
public:
    void append(const QString &key, const QString &value) { entries_.append({key, value}); }
    bool isEmpty() const { return entries_.isEmpty(); }
    const QList<ZmlEntry> &entries() const { return entries_; }

    // The first entry with that key counts; later ones are ignored.
    bool has(const QString &key) const;
    QString value(const QString &key) const;
    // Every "cmd" value in order, joined with ";" (none before the first
    // non-empty part).
    QString command() const;

private:
    QList<ZmlEntry> entries_;
};

// Splits the text into records: "<br>" becomes a line break first, and each
// line without a colon both ends the open record (when it has entries) and
// becomes an entry of the next one.
QList<ZmlRecord> zmlRecords(const QString &text);

// One layout item that a record adds, in layout order.
struct ZmlItem {
    enum Kind {
        Spacer,   // an instruction for the flow layout, not drawn
        Label,    // rich-text label or link; plain text for the hyphen line
        Button,   // push button running command
        ButtonEx, // tool button, caption under a large icon
        Edit,     // one-line edit box running its template on Return
    };
    enum SpacerKind { OffsetX = 0, NewLine = 1, RelativeY = 2, MinX = 3 };

    Kind kind = Spacer;

    int spacerKind = OffsetX;
    double spacerValue = 0;

    QString text; // label, caption or the edit box's initial text
    bool plainText = false;
    bool bordered = false; // labels naming an image get a frame
    QString command;       // button command or edit template

    QString icon; // image file path; empty for none
    bool hasColor = false;
    QColor color;
    bool marked = false;
    bool active = false;
    int iconSize = -1; // -1: the control keeps its own icon size
    int width = -1;    // edit box: fixed width; -1: minimum width 300

    static ZmlItem spacer(int kind, double value);
};

// The layout items that a control text makes, in order.
QList<ZmlItem> zmlRead(const QString &text);

} // namespace Orx
