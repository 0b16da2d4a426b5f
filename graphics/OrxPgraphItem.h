#pragma once

#include "OrxColor.h"
#include "OrxItem.h"

#include <QString>

namespace Orx {

class PgraphItemText;

// Positions inside paragraph text count code points, so that a cursor step
// or a backspace never lands inside a surrogate pair (or, in the stored
// UTF-8 form, inside a multi-byte sequence).
int codePointCount(const QString &text);
// UTF-16 index of code point cp; cp is clamped into 0..codePointCount(text).
int codePointOffset(const QString &text, int cp);
// The first n code points of text.
QString codePointLeft(const QString &text, int n);
// The code points of text from cp on.
QString codePointMid(const QString &text, int cp);

// One run of a paragraph. The item under the editor's cursor holds the
// cursor's character position; every other item holds -1.
class PgraphItem : public Item
{
public:
    PgraphItem() = default;
    ~PgraphItem() override = default;

    virtual PgraphItemText *asText() { return nullptr; }
    // Cast for a further item kind; no such kind exists yet.
    virtual PgraphItem *asOther() { return nullptr; }
    virtual PgraphItem *clone() const = 0;

    int cursorPos_ = -1;
};

// A run of characters with its own size, weight and colour.
class PgraphItemText : public PgraphItem
{
public:
    // A null text gives an empty run.
    explicit PgraphItemText(const char *utf8 = nullptr);
    explicit PgraphItemText(const QString &text);

    PgraphItemText *asText() override { return this; }
    PgraphItem *asOther() override { return nullptr; }
    PgraphItemText *clone() const override;

    const QString &text() const { return text_; }
    void setText(const QString &text) { text_ = text; }
    // Length in code points.
    int length() const { return codePointCount(text_); }

    // A run with the same formatting and no text, for splits.
    PgraphItemText *cloneFormat(const QString &text) const;

    // The text with "|" at the cursor when the cursor lies in it.
    QString textWithCursor() const;
    // Removes the character before the cursor; false at the run's start.
    bool backspace();

    QString text_;
    bool bold_ = false;
    double size_ = 1.0;
    Color color_;
    unsigned char flag_ = 0;
    Color color2_;
};

} // namespace Orx
