#pragma once

#include "OrxItem.h"

#include <QByteArray>
#include <QString>

namespace Orx {

class PgraphCol;
class PgraphItem;
class PgraphItemText;

// (paragraph index, item index); (-1, -1) is no position.
struct PgraphPosition
{
    int paragraph = -1;
    int item = -1;

    bool isValid() const { return paragraph >= 0 && item >= 0; }
    bool operator==(const PgraphPosition &o) const { return paragraph == o.paragraph && item == o.item; }
    bool operator!=(const PgraphPosition &o) const { return !(*this == o); }
};

// The editing cursor of a paragraph editor. The character position lives in
// the item under the cursor (PgraphItem::cursorPos_), counted in code points.
class PgraphCursor : public Item
{
public:
    explicit PgraphCursor(PgraphCol *editor) : editor_(editor) {}

    static PgraphPosition invalidPosition() { return PgraphPosition(); }
    static PgraphPosition makePosition(int p, int i) { return PgraphPosition{p, i}; }
    static PgraphItem *itemAt(const PgraphPosition &pos, const PgraphCol *col);
    static PgraphPosition nextPosition(const PgraphPosition &pos, const PgraphCol *col);
    static PgraphPosition previousPosition(const PgraphPosition &pos, const PgraphCol *col);

    const PgraphPosition &position() const { return position_; }
    // The text run under the cursor, null without a valid position.
    PgraphItemText *currentText() const;

    // Puts the cursor at character c of item i of paragraph p (clamped into
    // the run); nothing when there is no text run there.
    void set(int p, int i, int c);
    // Inserts at the cursor and advances it; control characters are dropped.
    void insertText(const QString &text);
    void insertText(const QByteArray &utf8) { insertText(QString::fromUtf8(utf8)); }
    void insertText(const char *utf8) { insertText(QString::fromUtf8(utf8)); }
    void move(int direction);
    void backspace();
    void newParagraph();
    // Starts a new empty run at the cursor and returns it; null without a
    // valid cursor.
    PgraphItemText *insertItem();

    PgraphCol *editor_;
    PgraphPosition position_;
};

} // namespace Orx
