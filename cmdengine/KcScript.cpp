/*
 * Builds script paths under the home folder and runs a script file line by line. kcRunScript reads
 * the whole file and cuts it at the first NUL. Inside a TextModeScope, which resets the current
 * queue's text mode and restores it on exit, each line is offered to Orx::currentQueue, and lines
 * it leaves go to kcExecute.
 */
#include "KcScript.h"

#include "KcExecute.h"
#include "OrxQueue.h"

#include <QFile>
#include <QStandardPaths>

QString kcScriptPath(const char *folder, const char *name)
{
    const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
    if (homes.isEmpty() || homes.first().isEmpty())
        return QString();
    QString path = homes.first() + QLatin1String("/.orx/") + QString::fromUtf8(folder ? folder : "");
    if (name && *name)
        path += QLatin1Char('/') + QString::fromUtf8(name) + QLatin1String(".orxexe");
    return path;
}

namespace {

// Restores the queue's text mode when the script ends.
class TextModeScope
{
public:
    explicit TextModeScope(Orx::Queue *queue)
        : queue_(queue), saved_(queue ? queue->textMode() : Orx::Queue::startTextMode)
    {
        if (queue_)
            queue_->setTextMode(Orx::Queue::startTextMode);
    }
    ~TextModeScope()
    {
        // Only a queue still installed is known to be alive.
        if (queue_ && queue_ == Orx::currentQueue)
            queue_->setTextMode(saved_);
    }

private:
    Orx::Queue *queue_;
    bool saved_;
};

} // namespace

bool kcRunScript(const char *folder, const char *name)
{
    const QString path = kcScriptPath(folder, name);
    if (path.isEmpty() || !QFile::exists(path))
        return false;

    QByteArray bytes;
    QFile file(path);
    // A file that exists but does not open is run as empty, and the call still returns true.
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        file.close();
    }
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);

    TextModeScope scope(Orx::currentQueue);
    // Splitting on line feeds; e.g. "a", CR LF, an empty line, "b" gives lines a and b, the empty
    // one skipped.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QString text = QString::fromUtf8(line);
        // The queue may be replaced by a command the script runs.
        Orx::Queue *queue = Orx::currentQueue;
        // A nonzero result means the queue consumed the line; otherwise, or with no queue, the
        // line runs as a command.
        if (queue && queue->processLine(text) != 0)
            continue;
        kcExecute(text);
    }
    return true;
}
