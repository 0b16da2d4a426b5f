#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>

// The log sink. Callers write the beginning of a line into stream() and
// then call log() with the rest of it (often empty). Log lines are HTML:
// values from outside go through escape() first.
//
// The plain logger prints the text of each log() call to standard output
// and drops whatever was streamed (so the stream never piles up).
class KcLogger
{
public:
    KcLogger();
    virtual ~KcLogger() = default;
    KcLogger(const KcLogger &) = delete;
    KcLogger &operator=(const KcLogger &) = delete;

    QTextStream &stream() { return stream_; }
    virtual void log(const char *text);

    // `text` with &, <, > and " written as HTML entities.
    static QByteArray escape(const QByteArray &text);
    static QString escape(const QString &text);

protected:
    // Takes what was streamed since the last call and empties the stream.
    QString takeStreamed();

private:
    QString buffer_;
    QTextStream stream_;
};

// The current logger; the plain one until a log window replaces it.
KcLogger *kcLogger();
// Installs `logger` as the current one; null restores the plain logger.
void kcSetLogger(KcLogger *logger);

// Writes one whole line (HTML) to the current logger.
void kcLog(const QString &line);
