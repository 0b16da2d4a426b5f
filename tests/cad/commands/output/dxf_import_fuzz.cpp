// libFuzzer target: any bytes as a DXF file to import. The lines read are
// written as the drawing the import writes, that drawing is read, its lines
// are exported as DXF and the export is read again: each reader must get
// back exactly the lines its writer was given.
#include "fuzz_support.h"
#include "fuzz_drawing_source.h"
#include "KcLogger.h"
#include "OrxCadObject_linePro.h"
#include "OrxDxfExport.h"
#include "OrxDxfImport.h"
#include "OrxGFileObjects.h"
#include "OrxGLoadSave.h"
#include "OrxObjectPrototypes.h"
#include "OrxRootPath.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <vector>

using fuzz::SilentLogger;
using fuzz::check;
using fuzz::TextSource;

namespace {

// The least a template needs: the marker right after a group code 0, and
// the end of the section after it.
const QByteArray dxfTemplate = QByteArrayLiteral(
    "  0\nSECTION\n  2\nHEADER\n  9\n$HANDSEED\n  5\n20\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n  0\n$$$ENTITIES$$$ENDSEC\n  0\nEOF\n");

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static SilentLogger logger;
    kcSetLogger(&logger);
    // No symbol libraries: each drawing would read them from disk again.
    Orx::setRootPath(QStringLiteral("/nonexistent-cadorx-fuzz-root"));
    Orx::registerObjectPrototypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    Orx::DxfLineSet set;
    QString error;
    if (!Orx::readDxfLines(text, &set, &error)) {
        check(!error.isEmpty());
        return 0;
    }

    // The drawing the import writes holds each line turned to (-y, x).
    Orx::GFileObjects drawing(QStringLiteral("fuzz.zrd"), new TextSource(Orx::dxfLinesAsDrawing(set)));
    drawing.load();
    check(drawing.objects_.count() == int(set.lines.size()));
    std::vector<const Orx::CadObject_linePro *> lines;
    int i = 0;
    for (const Orx::ObjectDisplable *object : drawing.objects_) {
        const auto *line = dynamic_cast<const Orx::CadObject_linePro *>(object);
        check(line != nullptr && line->points_.count() == 2);
        const QPointF &a = set.lines[size_t(i)].first;
        const QPointF &b = set.lines[size_t(i)].second;
        check(line->point(0) == QPointF(-a.y(), a.x()));
        check(line->point(1) == QPointF(-b.y(), b.x()));
        lines.push_back(line);
        ++i;
    }

    // Its export reads back as the lines of the drawing.
    Orx::DxfLineSet back;
    check(Orx::readDxfLines(Orx::fillDxfTemplate(dxfTemplate, lines), &back, &error));
    check(back.lines.size() == lines.size() && back.brokenLines == 0 && back.otherEntities == 0);
    for (size_t j = 0; j < lines.size(); ++j) {
        check(back.lines[j].first == lines[j]->point(0));
        check(back.lines[j].second == lines[j]->point(1));
    }
    return 0;
}
