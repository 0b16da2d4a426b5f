/*
 * Parses the whole text first, then runs its commands in order, freeing each collection as soon as
 * its command has run.
 */
#include "KcExecute.h"

#include "KcCmdEngine.h"
#include "KcCmdParser.h"

void kcExecute(const char *text)
{
    KcArgColList commands = kcParse(text);
    KcCmdEngine *engine = KcCmdEngine::instance();
    for (auto &args : commands) {
        engine->execute(*args);
        args.reset();
    }
}

void kcExecute(const QByteArray &text)
{
    kcExecute(text.constData());
}

void kcExecute(const QString &text)
{
    kcExecute(text.toUtf8().constData());
}
