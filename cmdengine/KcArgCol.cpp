/*
 * Holds a command's arguments as heap KcArg objects that the vector owns and the destructor
 * deletes. Every add overload ends in the QByteArray one. Each lookup walks the vector in
 * insertion order and matches names byte for byte.
 */
#include "KcArgCol.h"

#include "KcFormat.h"
#include "KcLogger.h"

#include <cstring>

namespace {
// Longest format text that addError() and addf() accept.
constexpr size_t maxFormatLength = 1000;
}

KcArgCol::~KcArgCol()
{
    for (KcArg *arg : args_)
        delete arg;
}

KcArg *KcArgCol::add(const QByteArray &value, const char *name)
{
    // A null name becomes the empty name, so the argument counts as positional.
    args_.push_back(new KcArg(value, QByteArray(name ? name : "")));
    return args_.back();
}

KcArg *KcArgCol::add(const char *value, const char *name)
{
    return add(QByteArray(value ? value : ""), name);
}

KcArg *KcArgCol::add(const QString &value, const char *name)
{
    return add(value.toUtf8(), name);
}

KcArg *KcArgCol::addInt(int value, const char *name)
{
    return add(QByteArray::number(value), name);
}

int KcArgCol::addError(const char *format, ...)
{
    // The limit counts only the format's own bytes, before substitution; 1 is returned even when
    // nothing is added.
    if (!format || std::strlen(format) > maxFormatLength)
        return 1;
    va_list args;
    va_start(args, format);
    add(kcVFormat(format, args), "error");
    va_end(args);
    return 1;
}

int KcArgCol::addf(const char *format, const char *name, ...)
{
    if (!format || std::strlen(format) > maxFormatLength)
        return 1;
    va_list args;
    va_start(args, name);
    add(kcVFormat(format, args), name);
    va_end(args);
    return 1;
}

int KcArgCol::addErrorText(const QString &message)
{
    add(message, "error");
    return 1;
}

KcArg *KcArgCol::at(int index) const
{
    if (index < 0 || index >= size())
        return nullptr;
    return args_[size_t(index)];
}

KcArg *KcArgCol::get(const char *name, int n) const
{
    if (n < 0 || !name)
        return nullptr;
    for (KcArg *arg : args_) {
        // n is counted down only on matching names, so get("x", 1) returns the second argument
        // named "x", skipping any other names between.
        if (arg->name() == name && n-- == 0)
            return arg;
    }
    return nullptr;
}

KcArg *KcArgCol::getVal(const char *name, int n) const
{
    kcLogger()->stream() << "Used obslolete KcArgCol::getVal method";
    kcLogger()->log("");
    return get(name, n);
}

const char *KcArgCol::getValOr(const char *name, const char *defaultValue, int n) const
{
    if (n < 0)
        return nullptr;
    // Goes through getVal, so every call also writes the obsolete-method notice to the log.
    const KcArg *arg = getVal(name, n);
    return arg ? arg->value() : defaultValue;
}

int KcArgCol::count(const char *name) const
{
    int n = 0;
    for (const KcArg *arg : args_) {
        if (name && arg->name() == name)
            ++n;
    }
    return n;
}

void KcArgCol::toString(QByteArray &text) const
{
    if (args_.empty())
        return;
    text += ' ';
    for (const KcArg *arg : args_)
        arg->appendTo(text);
}

QByteArray KcArgCol::toString() const
{
    QByteArray text;
    toString(text);
    return text;
}

double KcArgCol::atDouble(int index, double defaultValue) const
{
    const KcArg *arg = at(index);
    if (!arg)
        return defaultValue;
    const char *begin = arg->value();
    char *end = nullptr;
    const double value = kcStrtod(begin, &end);
    // strtod stops at the first byte it cannot convert, so anything left over means the default:
    // "2.5mm" gives defaultValue, while "" converts nothing, leaves end at the NUL and gives 0.
    if (*end != '\0')
        return defaultValue;
    return value;
}
