#pragma once

#include "KcLogger.h"

#include <QStringList>

namespace Orx {

// Collects the log lines written while it is installed.
class LogCapture : public KcLogger
{
public:
    LogCapture() { kcSetLogger(this); }
    ~LogCapture() override { kcSetLogger(nullptr); }

    void log(const char *text) override { lines << takeStreamed() + QString::fromUtf8(text); }

    bool contains(const QString &part) const
    {
        for (const QString &line : lines)
            if (line.contains(part))
                return true;
        return false;
    }

    QStringList lines;
};

} // namespace Orx
