// Leaks one of the program's own QObjects on purpose. Run under the
// sanitizer build with the CI's leak suppressions, LeakSanitizer must report
// it: a suppression that hid it would hide every leaked object of ours.
#include "OrxCom.h"

#include <cstdio>

namespace {

// Not inlined, so that the report names it.
__attribute__((noinline)) void leakAPoller()
{
    auto *poller = new Orx::Com(QStringLiteral("cadorx_leak_probe"));
    std::printf("leaking the poller at %p\n", static_cast<void *>(poller));
    poller = nullptr;
}

} // namespace

int main()
{
    // No application: the poller's timer stays unregistered, so nothing
    // global holds the poller.
    leakAPoller();
    return 0;
}
