/*
 * Prints a region of the active drawing into a PNG. enterPoint builds a Sheet by the mode in
 * qprintUse_: quickSheet from one point, windowSheet from two points with the first kept in
 * points_ between clicks, or paperSheet from the first paper frame. printSheet checks the sheet
 * with checkSheet, creates the print folder, renders into a PrintPixmap and saves to
 * printOutputPath(). enterMove draws the outline the quick or window mode would print, and
 * failures pass through report into lastError_ and the log.
 */
#include "OrxCmd_print.h"

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCadObject_papper.h"
#include "OrxCadSettings.h"
#include "OrxColor.h"
#include "OrxDisplay.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxEntityPoint.h"
#include "OrxGFile.h"
#include "OrxImageFile.h"
#include "OrxPrintPixmap.h"
#include "OrxStoredNumber.h"
#include "OrxStyle.h"
#include "OrxUpdateLock.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace Orx {

namespace {

bool isPositive(double value)
{
    // NaN and infinities fail, as do zero and negative values.
    return std::isfinite(value) && value > 0.0;
}

// The pack a point or a move may draw into: the view's, when it shows a
// scene.
EntityPack *scenePack(Display *view)
{
    if (!view || !view->pack() || !view->pack()->scene())
        return nullptr;
    return view->pack();
}

EntityLine *outline(const Box2 &box)
{
    auto *line = new EntityLine(Color(Color::dgray), 0.5, nullptr);
    for (int i = 0; i <= 4; ++i)
        line->points_.append(box.corner(i));
    return line;
}

QByteArray num(double value)
{
    // Six significant digits, as Latin-1 bytes for the ZML text.
    return numberTextG6(value).toLatin1();
}

// One row of the quick-print settings: label, an empty text, a minimum x
// of 80 and one edit box per setting.
QByteArray settingRow(const char *label, std::initializer_list<std::pair<double, const char *>> edits)
{
    // Written with the short forms TC, CT and CE, which dialogZml expands; each edit shows its
    // value and carries its command, so a scale of 2 ends in: TC;CE;text: 2;width: 40;cmd:
    // cad_set_qprint_scale "$TEXT";;
    QByteArray s = "TC;CT;text: ";
    s += label;
    s += ";;TC;CT;;TC;control: spacer;spacer: minx;value: 80;;";
    for (const auto &edit : edits) {
        s += "TC;CE;text: " + num(edit.first) + ";width: 40;cmd: " + edit.second + " \"$TEXT\";;";
    }
    return s;
}

} // namespace

QString printOutputPath()
{
    const GFile *file = ActiveFile::file();
    if (!file)
        return QString();
    const QFileInfo info(file->path_);
    QString base = info.fileName();
    // The check is case-sensitive: "plan.ZRD" keeps its ending and prints to "plan.ZRD.png".
    if (base.endsWith(QLatin1String(".zrd")))
        base.chop(4);
    return info.path() + QStringLiteral("/print/") + base + QStringLiteral(".png");
}

Cmd_print::Cmd_print() : Cmd(QStringLiteral("print"))
{
}

QString Cmd_print::hint() const
{
    // Only the window mode stores a point, so the position shown is its first corner.
    if (points_.isEmpty())
        return QStringLiteral("enter first point or reset");
    const QPointF &p = points_.first();
    return QStringLiteral("position: ") + numberTextG6(p.x()) + QLatin1Char(',') + numberTextG6(p.y())
        + QStringLiteral(" - enter next point or reset");
}

QString Cmd_print::dialogZml() const
{
    const CadSettings *s = CadSettings::instance();
    QByteArray z;
    // The text toggles between quick print (1) and paper frame (3); any mode other than 1, window
    // mode included, shows the paper label and switches to 1.
    if (s->qprintUse_ == 1)
        z = "TC;CT;text: using quick print;cmd: cad_set_qprint_use 3;;";
    else
        z = "TC;CT;text: using papper object;cmd: cad_set_qprint_use 1;;";
    z += "TC;CT;text: <hup>;;TC;CT;text: <hup>;;";
    if (s->qprintUse_ == 1) {
        const QByteArray rowEnd = "TC;CT;text: <hup>;;";
        z += settingRow("image size:", {{s->qprintImgW_, "cad_set_qprint_img_w"},
                                        {s->qprintImgH_, "cad_set_qprint_img_h"}});
        z += rowEnd;
        z += settingRow("scale:", {{s->qprintScale_, "cad_set_qprint_scale"}});
        z += rowEnd;
        z += settingRow("ppm: ", {{s->qprintPpm_, "cad_set_qprint_ppm"}});
        z += rowEnd;
        z += settingRow("pixels to mm: ", {{s->qprintPixToPap_, "cad_set_qprint_pix_to_pap"}});
        z += rowEnd;
        z += settingRow("drawing unit in [mm]:", {{s->drawingUnitInMm_, "cad_set_drawing_unit_in_mm"}});
    }
    // The short forms are expanded only after every piece is joined, and each ';' becomes a line
    // break, so each field is one line and ';;' ends a control; a label holding these letter pairs
    // or a ';' would be rewritten too.
    z.replace("TC", "type: control");
    z.replace("CT", "control: text");
    z.replace("CB", "control: button");
    z.replace("CE", "control: edit");
    z.replace(';', '\n');
    return QString::fromUtf8(z);
}

// The pixel size is the image size from the settings times qprintPixToPap_, and a pixel covers
// scale / k / unit drawing units. Example: image 200 x 100, k 4, scale 50, unit 1000 gives 800 x
// 400 pixels at 0.0125 units each, a sheet of 10 x 5 units.
Cmd_print::Sheet Cmd_print::quickSheet(const QPointF &upperLeft)
{
    const CadSettings *s = CadSettings::instance();
    const double k = s->qprintPixToPap_;
    const double u = s->drawingUnitInMm_;
    Sheet sheet;
    sheet.width = s->qprintImgW_ * k;
    sheet.height = s->qprintImgH_ * k;
    sheet.unitsPerPixel = s->qprintScale_ / k / u;
    sheet.ppm = s->qprintPpm_;
    // The point is the upper-left corner, so the origin goes down by the sheet height, imgH *
    // scale / unit (5 units in the example), the same extents enterMove outlines.
    sheet.origin = QPointF(upperLeft.x(), upperLeft.y() - s->qprintImgH_ * s->qprintScale_ / u);
    return sheet;
}

Cmd_print::Sheet Cmd_print::windowSheet(const QPointF &a, const QPointF &b)
{
    const CadSettings *s = CadSettings::instance();
    const double k = s->qprintPixToPap_;
    const Box2 square = squareBox(a, b);
    Sheet sheet;
    sheet.width = s->qprintImgW_ * k;
    sheet.height = s->qprintImgH_ * k;
    // The square's width sets the scale over the quick-print image width; two equal points give 0
    // units per pixel, which checkSheet refuses.
    sheet.unitsPerPixel = square.width() / (s->qprintImgW_ * k) / s->drawingUnitInMm_;
    sheet.ppm = s->qprintPpm_;
    sheet.origin = square.corner(0);
    return sheet;
}

bool Cmd_print::paperSheet(Sheet *sheet)
{
    const GFile *file = ActiveFile::file();
    if (!file)
        return false;
    // File order decides which frame prints; frames without points are skipped.
    for (const ObjectDisplable *object : file->objects_) {
        const auto *paper = dynamic_cast<const CadObject_papper *>(object);
        if (!paper || paper->points_.isEmpty())
            continue;
        const QPointF corner = paper->point(0);
        // Ten pixels per paper millimetre: a frame of 210 x 297 mm at scale factor 100 gives 2100
        // x 2970 pixels of 10 units each, with the origin 297 x 100 = 29700 units below the
        // corner.
        sheet->width = paper->papperWidthInMm_ * 10.0;
        sheet->height = paper->papperHeightInMm_ * 10.0;
        sheet->unitsPerPixel = paper->scaleFactor_ / 10.0;
        sheet->ppm = 8000.0;
        sheet->origin = QPointF(corner.x(), corner.y() - paper->papperHeightInMm_ * paper->scaleFactor_);
        return true;
    }
    return false;
}

bool Cmd_print::checkSheet(const Sheet &sheet, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!isPositive(sheet.unitsPerPixel))
        return fail(QStringLiteral("cannot print: the scale, the drawing unit, the pixels per mm "
                                   "and the window size must be numbers above 0"));
    if (!isPositive(sheet.ppm))
        return fail(QStringLiteral("cannot print: the ppm must be a number above 0"));
    // Truncated the same way printSheet truncates, so the size checked is the size made; a width
    // of 0.9 becomes 0 and is refused.
    const double width = std::isfinite(sheet.width) ? std::trunc(sheet.width) : 0.0;
    const double height = std::isfinite(sheet.height) ? std::trunc(sheet.height) : 0.0;
    if (!(width >= 1.0 && height >= 1.0))
        return fail(QStringLiteral("cannot print: the image has no pixels"));
    // Example: 12000 x 9000 is 108 million pixels and is refused.
    if (width * height > maxPixels)
        return fail(QStringLiteral("cannot print: an image of %1 x %2 pixels is larger than 100 million pixels")
                        .arg(numberTextG6(width), numberTextG6(height)));
    if (!std::isfinite(sheet.origin.x()) || !std::isfinite(sheet.origin.y()))
        return fail(QStringLiteral("cannot print: the sheet's position is no number"));
    return true;
}

bool Cmd_print::printSheet(const Sheet &sheet, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!ActiveFile::file())
        return fail(QStringLiteral("cannot print: no drawing is active"));
    if (!checkSheet(sheet, error))
        return false;
    const double width = std::trunc(sheet.width);
    const double height = std::trunc(sheet.height);

    const QFileInfo target(printOutputPath());
    const QString folder = target.absolutePath();
    // Only the last folder, "print", is made, inside the drawing's folder; when that folder is
    // missing too, mkdir fails.
    if (!QFileInfo(folder).isDir() && !QDir(QFileInfo(folder).absolutePath()).mkdir(QStringLiteral("print")))
        return fail(QStringLiteral("cannot create the print folder %1").arg(folder));

    PrintPixmap pixmap(width, height, sheet.unitsPerPixel, sheet.ppm);
    if (pixmap.isNull())
        return fail(QStringLiteral("cannot print: no image of %1 x %2 pixels can be made")
                        .arg(numberTextG6(width), numberTextG6(height)));
    pixmap.renderActiveFile(sheet.origin);
    QString reason;
    if (!saveImageFile(pixmap, target.absoluteFilePath(), &reason))
        return fail(QStringLiteral("cannot write the print image %1 (%2)").arg(target.absoluteFilePath(), reason));
    return true;
}

void Cmd_print::report(const QString &error)
{
    // Overwritten on each click, also with the empty text of a print that worked.
    lastError_ = error;
    if (!error.isEmpty())
        kcLog(QStringLiteral("<b>print:</b> ") + KcLogger::escape(error));
}

void Cmd_print::enterPoint(const QPointF &point, Display *view)
{
    EntityPack *pack = scenePack(view);
    if (!pack || !ActiveFile::file())
        return;
    UpdateLock lock;
    const int mode = CadSettings::instance()->qprintUse_;
    QString error;
    if (mode == 1) {
        printSheet(quickSheet(point), &error);
    } else if (mode == 2) {
        if (points_.isEmpty()) {
            // The first window corner waits in points_; the second click uses it and clears it
            // before printing, so even a failed print starts a new window.
            points_.append(point);
        } else {
            const QPointF first = points_.first();
            points_.clear();
            printSheet(windowSheet(first, point), &error);
        }
    } else {
        Sheet sheet;
        if (paperSheet(&sheet))
            printSheet(sheet, &error);
        else
            error = QStringLiteral("cannot print: the drawing has no paper frame");
    }
    report(error);
    // Removes the outline enterMove drew.
    pack->clearDynamic();
    pack->updateDynamic();
}

void Cmd_print::enterMove(const QPointF &point, Display *view)
{
    EntityPack *pack = scenePack(view);
    if (!pack)
        return;
    pack->clearDynamic();
    const CadSettings *s = CadSettings::instance();
    const int mode = s->qprintUse_;
    if (mode == 1) {
        // Dividing by a zero drawing unit makes these infinite or NaN, and then no outline is
        // drawn.
        const double w = s->qprintImgW_ * s->qprintScale_ / s->drawingUnitInMm_;
        const double h = s->qprintImgH_ * s->qprintScale_ / s->drawingUnitInMm_;
        if (std::isfinite(w) && std::isfinite(h))
            pack->addDynamic(outline(Box2(point.x(), point.x() + w, point.y() - h, point.y())));
    } else if (mode == 2 && !points_.isEmpty()) {
        const Box2 square = squareBox(points_.first(), point);
        pack->addDynamic(outline(square));
        pack->addDynamic(new EntityLine(square.corner(0), square.corner(2), Color(Color::dgray), 0.5));
        pack->addDynamic(new EntityPoint(square.corner(2), Style::createMarker(Color(Color::red), 1, 1.0, "void"),
                                         true, 0, Angle(), nullptr));
    }
    pack->updateDynamic();
}

void Cmd_print::enterReset(Display *)
{
}

} // namespace Orx
