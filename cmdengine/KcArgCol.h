#pragma once

#include "KcArg.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The arguments of one command in order; argument 0 is the command name.
// Owns its arguments.
//
// Handlers report a failure with addError() (an argument named "error") and
// return output under the name "result".
class KcArgCol
{
public:
    KcArgCol() = default;
    ~KcArgCol();
    KcArgCol(const KcArgCol &) = delete;
    KcArgCol &operator=(const KcArgCol &) = delete;

    KcArg *add(const char *value, const char *name = "");
    KcArg *add(const QByteArray &value, const char *name = "");
    KcArg *add(const QString &value, const char *name = "");
    KcArg *addInt(int value, const char *name = "");

    // printf-style; the format must be the caller's own literal, outside
    // text goes in as an argument ("%s"). A format longer than 1000
    // characters adds nothing. Numbers are written in the C locale.
    // Both always return 1 so that a handler can return them directly.
    int addError(const char *format, ...)
#ifdef __GNUC__
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    int addf(const char *format, const char *name, ...)
#ifdef __GNUC__
        __attribute__((format(printf, 2, 4)))
#endif
        ;
    // Adds an "error" argument holding exactly this text; returns 1.
    int addErrorText(const QString &message);

    int size() const { return int(args_.size()); }
    bool isEmpty() const { return args_.empty(); }

    // Null when the index is out of range.
    KcArg *at(int index) const;
    // The n-th (from 0) argument named exactly `name`, or null.
    KcArg *get(const char *name, int n = 0) const;
    // Older form of get(); writes a notice to the log first.
    KcArg *getVal(const char *name, int n = 0) const;
    // Null when n is negative; otherwise getVal()'s value or `defaultValue`.
    const char *getValOr(const char *name, const char *defaultValue, int n = 0) const;
    int count(const char *name) const;

    // Appends " " and every argument's text form; nothing when empty.
    void toString(QByteArray &text) const;
    QByteArray toString() const;

    // The value at `index` as a double (C locale); `defaultValue` when the
    // index is out of range or characters follow the number. An empty
    // value gives 0.
    double atDouble(int index, double defaultValue) const;

private:
    std::vector<KcArg *> args_;
};
