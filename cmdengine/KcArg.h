#pragma once

#include <QByteArray>
#include <QString>

// One argument of a command: a value and, for a named argument ("-name value"),
// its name. Positional arguments have an empty name. Text is UTF-8 bytes.
class KcArg
{
public:
    KcArg(const QByteArray &value, const QByteArray &name = QByteArray());
    virtual ~KcArg() = default;

    // Zero-terminated value bytes; never null.
    const char *value() const { return value_.constData(); }
    const QByteArray &bytes() const { return value_; }
    QString text() const { return QString::fromUtf8(value_); }
    void setValue(const QByteArray &value) { value_ = value; }

    const QByteArray &name() const { return name_; }

    // Appends the value as it reads in a log line: a blank first unless the
    // text is empty or ends with "{"; a value holding a double quote is
    // quoted, with a backslash before each inner quote. The name is not written.
    virtual void appendTo(QByteArray &text) const;
    QByteArray toString() const;

private:
    QByteArray name_;
    QByteArray value_;
};
