#include "KcLogger.h"

#include <cstdio>

namespace {

KcLogger *&currentLogger()
{
    static KcLogger *logger = nullptr;
    return logger;
}

// Made on first use so that registrations during static initialisation find
// it whatever the order of initialisation; never deleted.
KcLogger *plainLogger()
{
    static KcLogger *logger = new KcLogger;
    return logger;
}

} // namespace

KcLogger::KcLogger()
    : stream_(&buffer_, QIODevice::ReadWrite)
{
}

void KcLogger::log(const char *text)
{
    takeStreamed();
    if (text && *text) {
        std::fputs(text, stdout);
        // A log piped to a file or read by another program is complete up
        // to the moment the program stopped.
        std::fflush(stdout);
    }
}

QString KcLogger::takeStreamed()
{
    stream_.flush();
    QString text;
    text.swap(buffer_);
    stream_.seek(0);
    return text;
}

QByteArray KcLogger::escape(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

QString KcLogger::escape(const QString &text)
{
    return text.toHtmlEscaped();
}

KcLogger *kcLogger()
{
    KcLogger *logger = currentLogger();
    return logger ? logger : plainLogger();
}

void kcSetLogger(KcLogger *logger)
{
    currentLogger() = logger;
}

void kcLog(const QString &line)
{
    KcLogger *logger = kcLogger();
    logger->stream() << line;
    logger->log("");
}
