/*
 * Maps code-point positions to UTF-16 indexes and keeps text runs; counting, cutting, copying,
 * showing and deleting at the cursor all treat a surrogate pair as one character.
 */
#include "OrxPgraphItem.h"

namespace Orx {

int codePointCount(const QString &text)
{
    int n = 0;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        // A high surrogate followed by a low one counts once, while a lone surrogate counts on its
        // own: "a", an emoji, "b" (4 units) gives 3.
        if (text.at(i).isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

int codePointOffset(const QString &text, int cp)
{
    const int size = text.size();
    int i = 0;
    // Stops at the string's end, so a cp past the text gives text.size(); in "a", an emoji, "b",
    // cp 2 gives index 3.
    for (int n = 0; n < cp && i < size; ++n) {
        if (text.at(i).isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate())
            i += 2;
        else
            ++i;
    }
    return i;
}

QString codePointLeft(const QString &text, int n)
{
    return text.left(codePointOffset(text, n));
}

QString codePointMid(const QString &text, int cp)
{
    return text.mid(codePointOffset(text, cp));
}

PgraphItemText::PgraphItemText(const char *utf8)
    : text_(utf8 ? QString::fromUtf8(utf8) : QString())
{
}

PgraphItemText::PgraphItemText(const QString &text)
    : text_(text)
{
}

PgraphItemText *PgraphItemText::clone() const
{
    PgraphItemText *copy = cloneFormat(text_);
    // Unlike cloneFormat, a full clone keeps the cursor offset.
    copy->cursorPos_ = cursorPos_;
    return copy;
}

PgraphItemText *PgraphItemText::cloneFormat(const QString &text) const
{
    // The new run keeps the default cursorPos_ of -1, so split-off runs never hold the cursor
    // until a caller sets it.
    auto *copy = new PgraphItemText(text);
    copy->bold_ = bold_;
    copy->size_ = size_;
    copy->color_ = color_;
    copy->flag_ = flag_;
    copy->color2_ = color2_;
    return copy;
}

QString PgraphItemText::textWithCursor() const
{
    if (cursorPos_ < 0 || cursorPos_ > length())
        return text_;
    QString result = text_;
    result.insert(codePointOffset(text_, cursorPos_), QLatin1Char('|'));
    return result;
}

bool PgraphItemText::backspace()
{
    if (cursorPos_ <= 0)
        return false;
    const int len = length();
    // An offset past the run is pulled back to its end first, so the last character is the one
    // removed.
    if (cursorPos_ > len)
        cursorPos_ = len;
    if (cursorPos_ == 0)
        return false;
    // Both ends come from code-point offsets, so a surrogate pair is removed whole.
    const int from = codePointOffset(text_, cursorPos_ - 1);
    const int to = codePointOffset(text_, cursorPos_);
    text_.remove(from, to - from);
    --cursorPos_;
    return true;
}

} // namespace Orx
