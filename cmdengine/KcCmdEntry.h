#pragma once

#include <QByteArray>

class KcArgCol;

// Every command handler: a context pointer (always null) and the command's
// arguments; the result is summed by the engine and otherwise unused.
using KcCmdHandler = int (*)(void *context, KcArgCol &args);

// One registered command; owned by the engine.
class KcCmdEntry
{
public:
    KcCmdEntry(const QByteArray &name, KcCmdHandler handler,
               const QByteArray &category, const QByteArray &help)
        : handler_(handler), name_(name), category_(category), help_(help)
    {
    }

    KcCmdHandler handler() const { return handler_; }
    const QByteArray &name() const { return name_; }
    const QByteArray &category() const { return category_; }
    const QByteArray &help() const { return help_; }

    // Set by default: running the command restarts the late-refresh timer
    // and puts it in the command log. Panel-building commands clear it.
    bool lateRefresh() const { return lateRefresh_ != 0; }
    void setLateRefresh(bool on) { lateRefresh_ = on ? 1 : 0; }

private:
    KcCmdHandler handler_;
    QByteArray name_;
    unsigned char lateRefresh_ = 1;
    QByteArray category_;
    QByteArray help_;
};
