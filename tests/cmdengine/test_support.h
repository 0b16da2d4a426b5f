#pragma once

#include "KcCmdEngine.h"
#include "KcLogger.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <clocale>
#include <ostream>
#include <string>

// Readable failure messages for Qt text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}

// Collects whole log lines (streamed text plus the text of the log call).
class LineLogger : public KcLogger
{
public:
    void log(const char *text) override { lines << takeStreamed() + QString::fromUtf8(text); }
    QStringList lines;
};

// Every engine test starts from an empty engine with its own logger.
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KcCmdEngine::instance()->resetForTesting();
        previous_ = kcLogger();
        kcSetLogger(&logger);
    }
    void TearDown() override
    {
        kcSetLogger(previous_);
        KcCmdEngine::instance()->resetForTesting();
    }

    KcCmdEngine *engine() const { return KcCmdEngine::instance(); }

    LineLogger logger;

private:
    KcLogger *previous_ = nullptr;
};

// Switches to a locale with a decimal comma for the scope, if the system has one.
class CommaLocale
{
public:
    CommaLocale()
    {
        const char *old = std::setlocale(LC_ALL, nullptr);
        saved_ = old ? old : "C";
        for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                active_ = true;
                break;
            }
        }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};
