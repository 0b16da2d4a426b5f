#include "OrxLogWidget.h"

namespace Orx {

LogWidget::LogWidget()
    : QTextEdit(nullptr)
{
    setReadOnly(true);
    kcSetLogger(this);
}

LogWidget::~LogWidget()
{
    if (kcLogger() == this)
        kcSetLogger(nullptr);
}

void LogWidget::log(const char *text)
{
    stream() << QString::fromUtf8(text ? text : "") << "<br/>";
    // The line is HTML; the edit only takes it as such when its first line
    // holds a tag, so inner line feeds become breaks.
    QString line = takeStreamed();
    line.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    appendText(line);
}

void LogWidget::appendText(const QString &line)
{
    append(line);
}

} // namespace Orx
