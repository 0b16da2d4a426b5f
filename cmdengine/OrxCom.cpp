/*
 * Polls a named shared-memory segment from a Qt timer owned by the Com object: on each tick poll
 * attaches, takes any text under the segment's lock, keeps it when non-empty, and detaches.
 * takeText does the reading and marks the text consumed. ComTaskList is a singleton made on first
 * use.
 */
#include "OrxCom.h"

#include <QDebug>
#include <QSharedMemory>
#include <QTimer>

#include <cstring>

namespace Orx {

Com::Com(const QString &key)
    : QObject(nullptr), timer_(new QTimer(this)), key_(key)
{
    connect(timer_, &QTimer::timeout, this, &Com::poll);
    timer_->start(pollInterval);
}

Com::~Com() = default;

void Com::poll()
{
    // A fresh attach on every tick, so the segment may appear or vanish between polls.
    QSharedMemory memory(key_);
    if (!memory.attach(QSharedMemory::ReadWrite)) {
        switch (memory.error()) {
        case QSharedMemory::NotFound:
            break;   // no other process has created the segment: the usual case
        case QSharedMemory::PermissionDenied:
            qDebug() << 0 << "] Permission denied for shared memory attachment.";
            break;
        default:
            qDebug() << 0 << "] Unknown error occurred during shared memory attachment.";
            break;
        }
        return;
    }
    // If the lock fails, the text stays in the segment for a later poll.
    if (memory.lock()) {
        const QString text = takeText(static_cast<char *>(memory.data()), memory.size());
        if (!text.isEmpty())
            lastText_ = text;
        memory.unlock();
    }
    memory.detach();
}

QString Com::takeText(char *data, int size)
{
    if (!data || size <= 0)
        return QString();
    // The writer may have left no terminating NUL: never read past the
    // segment.
    const void *nul = std::memchr(data, '\0', static_cast<size_t>(size));
    // Length up to the first NUL, or the whole segment when there is none; e.g. 8 bytes holding
    // "hi" then a NUL give 2.
    const int length = nul ? static_cast<int>(static_cast<const char *>(nul) - data) : size;
    if (length == 0)
        return QString();
    const QString text = QString::fromUtf8(data, length);
    // Clearing the first byte makes later polls read length 0 and return empty until the writer
    // puts new text.
    data[0] = '\0';
    return text;
}

ComTaskList &ComTaskList::instance()
{
    static ComTaskList list;
    return list;
}

} // namespace Orx
