// libFuzzer target: any bytes through the command-text parser and the engine.
#include "fuzz_support.h"
#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdParser.h"
#include "KcExecute.h"
#include "KcLogger.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using fuzz::SilentLogger;
using fuzz::check;

namespace {

int readEverything(void *, KcArgCol &args)
{
    for (int i = -1; i <= args.size(); ++i) {
        args.atDouble(i, 0);
        if (const KcArg *arg = args.at(i))
            arg->toString();
    }
    args.get("x");
    args.count("");
    return args.addError("%s", args.toString().constData());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static SilentLogger logger;
    static const bool setUp = [] {
        kcSetLogger(&logger);
        for (const char *name : {"a", "b", "-", "\"", "xy"})
            KcCmdEngine::instance()->registerCmd(name, readEverything, "cad");
        return true;
    }();
    (void)setUp;

    std::vector<char> text(data, data + size);
    text.push_back('\0');

    const KcArgColList commands = kcParse(text.data());
    check(!commands.empty());
    const size_t length = std::strlen(text.data());
    size_t total = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        const KcArgCol &args = *commands[i];
        // Only the last command may be empty.
        check(i + 1 == commands.size() || !args.isEmpty());
        for (int j = 0; j < args.size(); ++j) {
            const KcArg *arg = args.at(j);
            check(arg != nullptr);
            // Nothing holds a NUL, a separator outside quotes is never kept,
            // and no argument is longer than the text.
            check(std::strlen(arg->value()) == size_t(arg->bytes().size()));
            check(arg->name().indexOf('\0') < 0);
            total += size_t(arg->bytes().size() + arg->name().size());
        }
        args.toString();
    }
    check(total <= length);

    kcExecute(text.data());
    return 0;
}
