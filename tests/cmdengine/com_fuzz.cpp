// libFuzzer target: any bytes as the content of the shared-memory segment
// through which another process leaves a text.
#include "fuzz_support.h"
#include "OrxCom.h"

#include <QCoreApplication>
#include <QSharedMemory>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <unistd.h>

using fuzz::check;

namespace {

// The whole road once: a real segment of these bytes polled by the reader.
void pollRealSegment(const uint8_t *data, size_t size)
{
    QSharedMemory writer(QStringLiteral("cadorx_com_fuzz_%1").arg(qint64(getpid())));
    if (!writer.create(int(size)))
        return;
    writer.lock();
    std::memcpy(writer.data(), data, size);
    writer.unlock();
    Orx::Com com(writer.key());
    com.poll();
    writer.lock();
    check(static_cast<const char *>(writer.data())[0] == '\0' || data[0] == '\0');
    writer.unlock();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A buffer of exactly the segment's size, so that a read past its end
    // is caught (a real segment is rounded up to whole pages).
    std::unique_ptr<char[]> segment(new char[size ? size : 1]);
    if (size > 0)
        std::memcpy(segment.get(), data, size);

    const QString text = Orx::Com::takeText(segment.get(), int(size));
    const void *nul = std::memchr(data, '\0', size);
    const size_t length = nul ? size_t(static_cast<const uint8_t *>(nul) - data) : size;
    check(text == QString::fromUtf8(reinterpret_cast<const char *>(data), int(length)));
    // Consumed means the first byte cleared and nothing else touched.
    if (length > 0)
        check(segment[0] == '\0');
    if (size > 0)
        check(std::memcmp(segment.get() + 1, data + 1, size - 1) == 0);
    // Taking again finds nothing.
    check(Orx::Com::takeText(segment.get(), int(size)).isEmpty());

    static bool polled = false;
    if (!polled && size > 0) {
        polled = true;
        // The poller's timer wants an application.
        static int argc = 1;
        static char name[] = "com_fuzz";
        static char *argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        pollRealSegment(data, size);
    }
    return 0;
}
