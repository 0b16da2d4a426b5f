#pragma once

#include <QByteArray>
#include <QString>

// Parses command text (UTF-8; commands split at ";" and line feeds, tokens
// at blanks and tabs, "quoted tokens" may hold blanks, "-name value" names
// an argument) and runs each command through the engine in order. Empty
// pieces run nothing. Handlers may call it again; the inner text runs to
// its end first.
void kcExecute(const char *text);
void kcExecute(const QByteArray &text);
void kcExecute(const QString &text);
