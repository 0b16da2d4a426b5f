/*
 * Writes an argument's value into a shared log line; toString() does the same into an empty
 * buffer, so no leading blank appears.
 */
#include "KcArg.h"

KcArg::KcArg(const QByteArray &value, const QByteArray &name)
    : name_(name), value_(value)
{
}

void KcArg::appendTo(QByteArray &text) const
{
    const bool blank = !text.isEmpty() && !text.endsWith('{');
    // An empty value writes only the separating blank, and only for a named argument, so a bare
    // "-flag" still stands apart.
    if (value_.isEmpty()) {
        if (!name_.isEmpty() && blank)
            text += ' ';
        return;
    }
    if (blank)
        text += ' ';
    if (!value_.contains('"')) {
        text += value_;
        return;
    }
    text += '"';
    for (char c : value_) {
        if (c == '"')
            text += '\\';
        text += c;
    }
    text += '"';
}

QByteArray KcArg::toString() const
{
    QByteArray text;
    appendTo(text);
    return text;
}
