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
    if (memory.lock()) {
        // The writer may have left no terminating NUL: never read past the
        // segment.
        char *data = static_cast<char *>(memory.data());
        const int size = memory.size();
        if (data && size > 0) {
            const void *nul = std::memchr(data, '\0', static_cast<size_t>(size));
            const int length = nul ? static_cast<int>(static_cast<const char *>(nul) - data) : size;
            if (length > 0) {
                lastText_ = QString::fromUtf8(data, length);
                data[0] = '\0';
            }
        }
        memory.unlock();
    }
    memory.detach();
}

ComTaskList &ComTaskList::instance()
{
    static ComTaskList list;
    return list;
}

} // namespace Orx
