#pragma once

#include "KcLogger.h"

#include <QTextEdit>

namespace Orx {

// The log window: a read-only top-level text view that shows each log line
// as an HTML paragraph. It becomes the current logger when made and hands
// the plain logger back when destroyed.
class LogWidget : public QTextEdit, public KcLogger
{
    Q_OBJECT
public:
    LogWidget();
    ~LogWidget() override;

    void log(const char *text) override;
    virtual void appendText(const QString &line);
};

} // namespace Orx
