#pragma once

#include <QByteArray>

#include <cstdarg>

// printf-style formatting and number reading that never depend on the
// process locale (LC_NUMERIC): the decimal point is always ".".

// The formatted text; nothing is ever written beyond the buffer.
QByteArray kcVFormat(const char *format, va_list args);
QByteArray kcFormat(const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Appends the formatted text; a format longer than 150000 characters
// appends nothing.
void kcAppend(QByteArray &text, const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// strtod in the C locale.
double kcStrtod(const char *text, char **end);
