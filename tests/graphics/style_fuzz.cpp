// libFuzzer target: any bytes as a style or symbol file. Each style read is
// looked up by name, measured and drawn as a point symbol.
#include "fuzz_support.h"
#include "KcLogger.h"
#include "OrxCanvasPainter.h"
#include "OrxEntityPoint.h"
#include "OrxKeyValueFile.h"
#include "OrxStyle.h"
#include "OrxStyleCol.h"
#include "OrxSymbol.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

using fuzz::SilentLogger;
using fuzz::check;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The platform must be set before QApplication is constructed; application and logger are
    // static so they last for the whole run, and the logger drops all output.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static SilentLogger logger;
    kcSetLogger(&logger);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Orx::KeyValueFile file;
    file.parse(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));
    // What is read writes back and reads to the same items.
    const QString text = file.toText();
    Orx::KeyValueFile again;
    again.parse(text);
    check(again.count() == file.count());
    check(again.toText() == text);

    Orx::StyleCol library;
    library.addDefault();
    library.load(file);
    // Whatever the input, a style named void must still be found after loading.
    check(library.find("void") != nullptr);

    // One image is kept across inputs and cleared to white for each.
    static QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    Orx::CanvasPainter canvas(&painter, Orx::Point2F(0, 0), 64, 64, 1.0, 4000);
    for (int i = 0; i < library.count(); ++i) {
        Orx::Style *style = library.style(i);
        check(style != nullptr);
        check(library.find(style->name_) != nullptr);
        for (const Orx::Sfeat *feature : style->features_) {
            // Null features are skipped; the bounding box is computed only to exercise it and is
            // discarded.
            const Orx::SfeatSymbol *symbol = feature ? feature->asSymbol() : nullptr;
            if (symbol && symbol->symbol_)
                symbol->symbol_->boundingBox();
        }
        Orx::EntityPoint point(Orx::Point2F(0.008, 0.008), style, false, 1, Orx::Angle::fromRadians(0.3), nullptr);
        // Every style in the library, whether loaded or default, is drawn once as a point.
        point.draw(canvas);
    }
    painter.end();
    return 0;
}
