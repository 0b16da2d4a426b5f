/*
 * Tests the two paper-frame drawing commands. Cmd_draw_papper adds a papper entity and
 * Cmd_draw_papperSpace adds a papper_space entity at each clicked point, both built from the
 * CadSettings singleton as it stands at that click. The helpers below rebuild the expected panel
 * text control by control, so both dialogs can be compared exactly. The tests check the saved
 * records, the file's change counter, storage under a file offset or mirror, that broken settings
 * or bad points add nothing, and that the preview and the command survive closing the active file.
 */
#include "../cmd_test_support.h"

#include "OrxCadObject_papper.h"
#include "OrxCadObject_papperSpace.h"
#include "OrxCmd_draw_papper.h"
#include "OrxCmd_draw_papperSpace.h"

#include <limits>

using namespace Orx;
using cmdtest::CommandTest;
using cmdtest::record;

namespace {

// Every control block ends in a blank line, so blocks concatenate straight into the expected
// panel; this one sits between the controls of a row.
const QString gap = QStringLiteral("type: control\ncontrol: text\ntext: <space>\n\n");
// Ends a row of controls; the `<hup>` text is compared verbatim.
const QString rowBreak = QStringLiteral("type: control\ncontrol: text\ntext: <hup>\n\n");
// Spacer put between a row's label and its edit boxes in the unit, size and print-files rows.
const QString minx = QStringLiteral("type: control\ncontrol: spacer\nspacer: minx\nvalue: 135\n\n");

QString label(const QString &text)
{
    return QStringLiteral("type: control\ncontrol: text\ntext: ") + text + QStringLiteral("\n\n");
}

// The edit box runs `command` with its own text quoted, e.g. edit("50", "40",
// "cad_set_papper_factor") ends in `cmd: cad_set_papper_factor "$TEXT"`.
QString edit(const QString &value, const QString &width, const char *command)
{
    return QStringLiteral("type: control\ncontrol: edit\ntext: ") + value + QStringLiteral("\nwidth: ") + width
        + QStringLiteral("\ncmd: ") + QLatin1String(command) + QStringLiteral(" \"$TEXT\"\n\n");
}

// The rows both paper commands show, for the default settings.
QString paperRows(bool unitScale)
{
    QString s = label(QStringLiteral("scale:")) + gap;
    // Preset scale buttons: the 1:1 button is only expected when unitScale is true, which only the
    // space panel passes, so the frame panel shows five buttons from 1:50 to 1:1000.
    for (const char *f : {"1", "50", "100", "200", "500", "1000"}) {
        if (!unitScale && QByteArray(f) == "1")
            continue;
        s += QStringLiteral("type: control\ncontrol: text\ntext: 1:%1\nwidth: 40\ncmd: cad_set_papper_factor %1\n\n")
                 .arg(QLatin1String(f))
            + gap;
    }
    // The free edit box shows the default factor 50 and closes the scale row.
    s += edit(QStringLiteral("50"), QStringLiteral("40"), "cad_set_papper_factor") + rowBreak;
    s += label(QStringLiteral("drawing unit in [mm]:")) + gap + minx
        + edit(QStringLiteral("1"), QStringLiteral("40"), "cad_set_drawing_unit_in_mm") + rowBreak;
    // Width and height share one row, with the defaults 210 and 297.
    s += label(QStringLiteral("papper width/height [mm]:")) + gap + minx
        + edit(QStringLiteral("210"), QStringLiteral("40"), "cad_set_papper_width_in_mm")
        + edit(QStringLiteral("297"), QStringLiteral("40"), "cad_set_papper_height_in_mm") + rowBreak;
    return s;
}

class DrawPapper : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        cmd_ = start<Cmd_draw_papper>();
    }
    Cmd_draw_papper *cmd_ = nullptr;
};

class DrawPapperSpace : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        cmd_ = start<Cmd_draw_papperSpace>();
    }
    Cmd_draw_papperSpace *cmd_ = nullptr;
};

// A click records the settings of that moment; the defaults give factor 50, unit 1, a 210 by 297
// sheet and maskless 0.
TEST_F(DrawPapper, EveryClickPlacesAFrameOfTheCurrentSettings)
{
    CadSettings *s = CadSettings::instance();
    EXPECT_EQ(cmd_->hint(), QStringLiteral("no hint"));
    EXPECT_EQ(cmd_->dialogHtml(), QString());
    // The last control toggles the mask; its label reads "mask" while papperMaskless_ is false and
    // "maskless" once it is set.
    EXPECT_EQ(cmd_->dialogZml(), paperRows(false) + QStringLiteral("type: control\ncontrol: text\ntext: mask\n"
                                                                   "cmd: cad_set_papper_maskless\n\n"));
    xy(0, 0);
    ASSERT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(savedRecord(0),
              record({{"type", "entity"}, {"entity", "papper"}, {"point-num", "0 0"},
                      {"scale_factor-num", "50"}, {"drawing_unit_in_mm-num", "1"},
                      {"papper_width_in_mm-num", "210"}, {"papper_height_in_mm-num", "297"},
                      {"papper_maskless-num", "0"}}));
    EXPECT_EQ(file_->changeCounter_, 1);

    // Changing the singleton after the first click may only affect frames placed later.
    s->papperFactor_ = 200;
    s->papperMaskless_ = true;
    EXPECT_TRUE(cmd_->dialogZml().endsWith(QStringLiteral("text: maskless\ncmd: cad_set_papper_maskless\n\n")));
    xy(-10, 5.5);
    ASSERT_EQ(file_->objects_.count(), 2);
    EXPECT_EQ(savedRecord(1),
              record({{"type", "entity"}, {"entity", "papper"}, {"point-num", "-10 5.5"},
                      {"scale_factor-num", "200"}, {"drawing_unit_in_mm-num", "1"},
                      {"papper_width_in_mm-num", "210"}, {"papper_height_in_mm-num", "297"},
                      {"papper_maskless-num", "1"}}));
    // Frames already placed keep their values.
    auto *first = dynamic_cast<CadObject_papper *>(file_->objects_.get(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->scaleFactor_, 50);
    EXPECT_FALSE(first->maskless_);
    EXPECT_EQ(file_->changeCounter_, 2);
    // A reset neither removes placed frames nor ends the command.
    reset();
    EXPECT_EQ(file_->objects_.count(), 2);
    EXPECT_EQ(cmdQueue->active(), cmd_);
}

TEST_F(DrawPapper, APlacedFileAndSettingsWithoutASheet)
{
    // With the file offset by (1000, 0), the click at (1500, 20) is stored at (500, 20).
    file_->offset_ = QPointF(1000, 0);
    xy(1500, 20);
    ASSERT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(file_->objects_.get(0)->points_.at(0)->xy(), QPointF(500, 20));

    CadSettings *s = CadSettings::instance();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row breaks one setting: a zero unit, a zero or negative factor, a NaN width, or a huge
    // factor paired with a tiny unit. None of them may add a second frame.
    const struct {
        double factor, unit, width;
    } broken[] = {{50, 0, 210}, {0, 1, 210}, {-50, 1, 210}, {50, 1, nan}, {1e308, 1e-10, 210}};
    for (const auto &b : broken) {
        s->papperFactor_ = b.factor;
        s->drawingUnitInMm_ = b.unit;
        s->papperWidthInMm_ = b.width;
        xy(0, 0);
        EXPECT_EQ(file_->objects_.count(), 1) << b.factor << " " << b.unit << " " << b.width;
    }
    // Defaults are restored, so the next two points fail only because of the NaN coordinate or the
    // missing view.
    s->reset();
    cmdQueue->enterPoint(Point3(nan, 0, 0), view_);
    cmdQueue->enterPoint(Point3(0, 0, 0), nullptr);
    EXPECT_EQ(file_->objects_.count(), 1);
    // The counter still at 1 shows that none of the rejected inputs touched the file.
    EXPECT_EQ(file_->changeCounter_, 1);
}

TEST_F(DrawPapper, ThePreviewNeedsNoFile)
{
    view_->show();
    move(10, 10);
    // The preview is drawn in the dynamic layer without adding an object or using up a gid.
    const int shown = pack()->dynamicLayer_.count();
    EXPECT_GT(shown, 0);
    EXPECT_EQ(file_->objects_.count(), 0);
    EXPECT_EQ(file_->gidCounter_, 0);
    // After the file closes, the preview still draws the same number of items, and a click keeps
    // the command active.
    closeActiveFile();
    view_->grab();
    move(20, 20);
    EXPECT_EQ(pack()->dynamicLayer_.count(), shown);
    xy(20, 20);
    EXPECT_EQ(cmdQueue->active(), cmd_);
}

TEST_F(DrawPapperSpace, EveryClickPlacesASheetWithThePrintFiles)
{
    CadSettings *s = CadSettings::instance();
    EXPECT_EQ(cmd_->name_, QStringLiteral("draw papper"));
    EXPECT_EQ(cmd_->dialogHtml(), QString());
    const QString printFiles = label(QStringLiteral("print files:")) + gap + minx;
    // The space panel adds the 1:1 button, then a print-files row whose 600-wide edit box starts
    // empty.
    EXPECT_EQ(cmd_->dialogZml(), paperRows(true) + printFiles + edit(QString(), QStringLiteral("600"), "cad_set_print_files"));

    // The print files are split on '|', empty names are dropped, and spaces inside a name are
    // kept.
    const struct {
        QString files;
        QList<QByteArray> targets;
    } cases[] = {
        {QStringLiteral("a.png|b/c.png"), {"a.png", "b/c.png"}},
        // Empty names are no file to print into.
        {QString(), {}},
        {QStringLiteral("x.png||y.png"), {"x.png", "y.png"}},
        {QStringLiteral(" spaced.png "), {" spaced.png "}},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.files.toStdString());
        s->printFiles_ = c.files;
        // Each sheet gets its own point; the first, at 0 0, is the one compared with the saved
        // record below.
        xy(n, -n);
        ++n;
        ASSERT_EQ(file_->objects_.count(), n);
        auto *space = dynamic_cast<CadObject_papperSpace *>(file_->objects_.get(n - 1));
        ASSERT_NE(space, nullptr);
        EXPECT_EQ(space->targets_, c.targets);
        EXPECT_EQ(file_->changeCounter_, n);
    }
    // Unlike the frame, the sheet saves its factor under "scale-num" and writes one "target" per
    // print file, in order.
    QByteArray saved = record({{"type", "entity"}, {"entity", "papper_space"},
                               {"point-num", "0 0"}, {"scale-num", "50"}, {"drawing_unit_in_mm-num", "1"},
                               {"papper_width_in_mm-num", "210"}, {"papper_height_in_mm-num", "297"},
                               {"target", "a.png"}, {"target", "b/c.png"}});
    EXPECT_EQ(savedRecord(0), saved);

    // The print files are data of the edit box.
    s->printFiles_ = QStringLiteral("TC;a.png<br>b");
    // In the edit box text a zero-width space is expected after '<', while "TC;" and the rest stay
    // as typed.
    EXPECT_TRUE(cmd_->dialogZml().endsWith(
        edit(QStringLiteral("TC;a.png<\u200Bbr>b"), QStringLiteral("600"), "cad_set_print_files")));
    s->papperFactor_ = 1;
    EXPECT_TRUE(cmd_->dialogZml().contains(edit(QStringLiteral("1"), QStringLiteral("40"), "cad_set_papper_factor")));
}

TEST_F(DrawPapperSpace, APlacedFileDegenerateClicksAndClosing)
{
    // With offset (0, 100) and Y mirrored, the click (5, 120) becomes y 120 - 100 = 20, then -20
    // once mirrored.
    file_->offset_ = QPointF(0, 100);
    file_->mirrorY_ = true;
    xy(5, 120);
    ASSERT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(file_->objects_.get(0)->points_.at(0)->xy(), QPointF(5, -20));

    // A zero unit and then an infinite x coordinate are both rejected, so the count stays at 1.
    CadSettings::instance()->drawingUnitInMm_ = 0;
    xy(0, 0);
    CadSettings::instance()->reset();
    cmdQueue->enterPoint(Point3(std::numeric_limits<double>::infinity(), 0, 0), view_);
    EXPECT_EQ(file_->objects_.count(), 1);

    move(3, 3);
    EXPECT_GT(pack()->dynamicLayer_.count(), 0);
    // Closing the file while a preview is shown must leave the command active for later clicks.
    closeActiveFile();
    xy(1, 1);
    EXPECT_EQ(cmdQueue->active(), cmd_);
}

} // namespace
