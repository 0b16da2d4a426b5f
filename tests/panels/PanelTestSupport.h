#pragma once

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcLogger.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for Qt text.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace paneltest {

// Collects every log line while it is the current logger.
class CaptureLogger : public KcLogger
{
public:
    CaptureLogger() { kcSetLogger(this); }
    ~CaptureLogger() override { kcSetLogger(nullptr); }
    void log(const char *text) override { lines << takeStreamed() + QString::fromUtf8(text); }
    bool contains(const QString &part) const
    {
        for (const QString &l : lines)
            if (l.contains(part))
                return true;
        return false;
    }
    QStringList lines;
};

// Test commands record the lines they were run with.
inline QStringList &ranCommands()
{
    static QStringList ran;
    return ran;
}

inline int recordingHandler(void *, KcArgCol &args)
{
    QStringList parts;
    for (int i = 0; i < args.size(); ++i)
        parts << args.at(i)->text();
    ranCommands() << parts.join(QLatin1Char('|'));
    return 0;
}

// Registers a command that records its arguments ("name|arg1|arg2").
inline void registerRecording(const char *name, bool lateRefresh = true)
{
    KcCmdEngine::instance()->registerCmd(name, &recordingHandler, "test")->setLateRefresh(lateRefresh);
}

} // namespace paneltest
