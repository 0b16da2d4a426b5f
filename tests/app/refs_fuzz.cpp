// libFuzzer target: any bytes as the reference list beside a drawing.
#include "fuzz_support.h"
#include "OrxFileReference.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString drawing = QStringLiteral("/drawings/plan.zrd");
    const QList<Orx::FileReference> refs =
        Orx::parseRefs(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)), drawing);
    int own = 0;
    for (const Orx::FileReference &ref : refs) {
        if (ref.isThis_) {
            ++own;
            check(ref.file_ == drawing);
        } else {
            check(!ref.file_.isEmpty());
        }
    }
    // The drawing's own place is there at most once.
    check(own <= 1);
    check(refs.size() <= int(size) + 1);
    return 0;
}
