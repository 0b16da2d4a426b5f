// libFuzzer target: any bytes as a drawing file. The drawing read is shown
// (every object displays itself and gives its bound and snap points), saved,
// and the saved text read again must save to the same text: reading a
// drawing that the program wrote keeps every record.
#include "fuzz_support.h"
#include "fuzz_drawing_source.h"
#include "KcLogger.h"
#include "OrxEntityList.h"
#include "OrxGFileObjects.h"
#include "OrxGLoadSave.h"
#include "OrxObjectDisplable.h"
#include "OrxObjectPrototypes.h"
#include "OrxRootPath.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using fuzz::SilentLogger;
using fuzz::check;
using fuzz::TextSource;

namespace {

void show(const Orx::GFile &file)
{
    for (const Orx::ObjectDisplable *object : file.objects_) {
        Orx::EntityList list;
        object->display(list, nullptr);
        for (int i = 0; i < list.count(); ++i)
            delete list.get(i);
        object->bound();
        object->info();
        for (int i = 0; i < object->snapCount(); ++i)
            object->snapPoint(i);
    }
    file.bound();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts, pictures and pixmaps need the application object.
    static QApplication app(*argc, *argv);
    static SilentLogger logger;
    kcSetLogger(&logger);
    // No symbol libraries: each file would read them from disk again.
    Orx::setRootPath(QStringLiteral("/nonexistent-cadorx-fuzz-root"));
    Orx::registerObjectPrototypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // What the file reader hands on: the bytes up to the first NUL byte.
    const char *bytes = reinterpret_cast<const char *>(data);
    const void *nul = std::memchr(bytes, '\0', size);
    const QByteArray text(bytes, int(nul ? static_cast<const char *>(nul) - bytes : size));
    QString saved;
    int count = 0;
    {
        Orx::GFileObjects file(QStringLiteral("fuzz.zrd"), new TextSource(text));
        file.load();
        show(file);
        saved = file.drawingText();
        count = file.objects_.count();
    }
    Orx::GFileObjects again(QStringLiteral("fuzz.zrd"), new TextSource(saved.toUtf8()));
    again.load();
    check(again.objects_.count() == count);
    check(again.drawingText() == saved);
    return 0;
}
