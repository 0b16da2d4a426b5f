#pragma once

#include "OrxCmd.h"

#include <QPointF>
#include <QString>

namespace Orx {

// "print": writes a region of the active drawing into one PNG in the folder
// "print" beside the drawing. CadSettings::qprintUse_ picks the region:
// 1 quick print (the point is the upper-left corner of a sheet of the
// quick-print size), 2 window (two points span a square whose side is the
// image width), anything else the first paper frame of the file. Every
// print replaces the previous image of the drawing.
class Cmd_print : public Cmd
{
public:
    // Pixel counts above this are refused rather than allocated.
    static constexpr double maxPixels = 100e6;

    // The region of the drawing an image shows: its pixel size (truncated
    // toward zero), the drawing units per pixel, the pixels per paper metre
    // for widths and text sizes, and the model point on its lower-left
    // corner.
    struct Sheet
    {
        double width = 0;
        double height = 0;
        double unitsPerPixel = 0;
        double ppm = 0;
        QPointF origin;
    };

    Cmd_print();

    QString hint() const override;
    QString dialogZml() const override;
    // Prints (window mode: the first point is only stored). Nothing without
    // a view with an entity pack showing a scene, or without an active
    // file. A print that fails (no paper frame in paper mode, a refused
    // sheet, a failed write) writes its reason to the log as one line
    // "print: ..." and keeps it in lastError_: the command has no argument
    // collection to report it in.
    void enterPoint(const QPointF &point, Display *view) override;
    // The sheet or window outline at the cursor.
    void enterMove(const QPointF &point, Display *view) override;
    // Keeps a stored window corner.
    void enterReset(Display *view) override;

    // The sheets of the three modes with the current settings.
    static Sheet quickSheet(const QPointF &upperLeft);
    static Sheet windowSheet(const QPointF &a, const QPointF &b);
    // The sheet of the first paper frame of the active file, ten pixels
    // per paper millimetre; false when there is none.
    static bool paperSheet(Sheet *sheet);

    // Renders the active file onto the sheet and saves it to
    // printOutputPath(), creating the folder "print" when missing. False,
    // with the reason, when there is no active file, the sheet is refused
    // (no pixels, more than maxPixels, a scale, unit or ppm that is not
    // above 0) or the folder or image cannot be written.
    static bool printSheet(const Sheet &sheet, QString *error);
    // False, with the reason, when the sheet has no pixels, more than
    // maxPixels, or a scale, unit or ppm that is not above 0.
    static bool checkSheet(const Sheet &sheet, QString *error);

    // The reason the last print failed; empty after a print that worked.
    QString lastError_;

private:
    void report(const QString &error);
};

// The image path of the active drawing: its folder, "/print/", its file name
// without the ending ".zrd", ".png" ("plan.a.zrd" prints to "plan.a.png").
// Empty when no file is active.
QString printOutputPath();

} // namespace Orx
