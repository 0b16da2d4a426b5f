/*
 * Tests the functions that build the panel's control text for CAD attributes and settings, as
 * plain strings or as ControlSnippets made of records such as "TC;CB;...;;". Buttons, links and
 * edits mark the entry that matches the current value in the shared CadAttrCol, CadSettings or
 * CadSettingsItemCol, so the fixture resets all three around each test. A ControlSnippet keeps
 * data such as icon paths and labels in pieces separate from its template. compact() joins the
 * pieces into one string, writing "?" for data the notation could misread and dropping a command
 * whose argument is unsafe.
 */
#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxCadSettings.h"
#include "OrxCadSettingsItemCol.h"
#include "OrxControlSnippet.h"
#include "OrxRootPath.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using Orx::CadAttrCol;
using Orx::CadSettings;
using Orx::CadSettingsItemCol;
using Orx::Color;

namespace {

class ControlsTest : public ::testing::Test
{
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    static void resetAll()
    {
        CadAttrCol::instance()->reset();
        CadSettings::instance()->reset();
        CadSettingsItemCol::instance()->reset();
    }

    // The test executable lives in <build>/tests, so the resource root is
    // the build folder.
    static QByteArray icons()
    {
        // The build folder is taken as its canonical path because the expected icon paths must
        // match, byte for byte, the root the code under test finds from the executable's folder.
        return QFileInfo(QStringLiteral(CADORX_BINARY_DIR)).canonicalFilePath().toUtf8()
            + "/resource/icons/";
    }
};

} // namespace

TEST_F(ControlsTest, ColorButtonOfTheCurrentColourIsActive)
{
    CadAttrCol::instance()->color_.set(Color(255, 0, 0));
    // "red" matches the current 255,0,0, so the button is active. An empty second argument adds
    // nothing to the command.
    EXPECT_EQ(Orx::controlsColorButton("red", ""),
              QByteArray("TC;CB;color: 255,0,0;cmd: cad_set_color red;active: on;iconsize: 16;;"));
    // The second argument "3" is appended to the command and makes the comparison use color3,
    // whose default 255,165,0 does not match, so the button is not active.
    EXPECT_EQ(Orx::controlsColorButton("129,35,8", "3"),
              QByteArray("TC;CB;color: 129,35,8;cmd: cad_set_color 129,35,8 3;iconsize: 16;;"));
}

TEST_F(ControlsTest, ColorButtonComparesWithTheSelectedAttribute)
{
    CadAttrCol *a = CadAttrCol::instance();
    a->color_.set(Color(255, 0, 0));
    a->color2_.set(Color(0, 0, 255));
    a->color3_.set(Color(0, 255, 0));
    // "second" compares with color2 and "3" with color3. "red" matches only color_, so it is not
    // active for either.
    EXPECT_TRUE(Orx::controlsColorButton("blue", "second").contains("active: on;"));
    EXPECT_FALSE(Orx::controlsColorButton("red", "second").contains("active: on;"));
    EXPECT_TRUE(Orx::controlsColorButton("green", "3").contains("active: on;"));
    EXPECT_FALSE(Orx::controlsColorButton("blue", "3").contains("active: on;"));
}

TEST_F(ControlsTest, ColorRowHasFifteenButtonsWithTheDefaultActive)
{
    const QByteArray row = Orx::controlsColor();
    // There are fifteen colour buttons and exactly one is active: the default dgray, 64,64,64, set
    // by reset.
    EXPECT_EQ(row.count("TC;CB;color: "), 15);
    EXPECT_EQ(row.count("active: on;"), 1);
    EXPECT_TRUE(row.contains("color: 64,64,64;cmd: cad_set_color dgray;active: on;"));
    // A named colour writes its RGB and its name in the command. A colour given as numbers writes
    // those numbers in both places, as the last button shows.
    EXPECT_TRUE(row.startsWith("TC;CB;color: 211,211,211;cmd: cad_set_color lgray;iconsize: 16;;"));
    EXPECT_TRUE(row.endsWith("TC;CB;color: 156,66,40;cmd: cad_set_color 156,66,40;iconsize: 16;;"));
}

TEST_F(ControlsTest, WidthIconsAndEdit)
{
    // 0.25 becomes the icon suffix 025. The text 0.50 is active against the default width 0.5.
    EXPECT_EQ(Orx::controlsWidthIcons("0.25").compact(),
              "TC;CB;icon: " + icons() + "line_width_025.png;cmd: cad_set_width 0.25;iconsize: 16;;");
    EXPECT_EQ(Orx::controlsWidthIcons("0.50").compact(),
              "TC;CB;icon: " + icons() + "line_width_050.png;cmd: cad_set_width 0.50;active: on;iconsize: 16;;");

    CadAttrCol::instance()->width_.set(0.18);
    const QByteArray all = Orx::controlsWidth().compact();
    // There are six icon buttons and a closing edit that shows the current width. 0.18 is one of
    // the buttons, and it is the only active one.
    EXPECT_EQ(all.count("TC;CB;icon: "), 6);
    EXPECT_EQ(all.count("active: on;"), 1);
    EXPECT_TRUE(all.contains("cad_set_width 0.18;active: on;"));
    EXPECT_TRUE(all.endsWith("TC;control: edit;text: 0.18;cmd: cad_set_width \"$TEXT\";width: 40;;"));
}

TEST_F(ControlsTest, TransparencyLinksWithTheCurrentValueBold)
{
    CadAttrCol::instance()->transp_.set(0.15);
    // Each value is a link after a <space> item. The one equal to the current 0.15 is wrapped in
    // <b>, and an edit holding the value ends the row.
    QByteArray expected = "TC;CT;text: transparency:;;";
    for (const char *v : {"0.05", "0.1", "0.15", "0.2", "0.4", "0.6", "0.8", "1"}) {
        const QByteArray value(v);
        expected += "TC;CT;text: <space>;;TC;CT;text: ";
        expected += value == "0.15" ? "<b>0.15</b>" : value;
        expected += ";cmd: cad_set_object_transparency " + value + ";;";
    }
    expected += "TC;CT;text: <space>;;TC;control: edit;text: 0.15;width: 40;"
                "cmd: cad_set_object_transparency \"$TEXT\";;";
    EXPECT_EQ(Orx::controlsTransparency(), expected);
}

TEST_F(ControlsTest, TextSizeWithoutMetricEndsAfterTheSizeEdit)
{
    QByteArray expected = "TC;CB;cmd: cad_set_text_metric;text: symbolic;;TC;CT;text: <hup>;;"
                          "TC;CT;text: size:;;";
    for (const char *v : {"0.5", "1", "1.5", "2", "2.5", "3", "4", "5"}) {
        const QByteArray value(v);
        expected += "TC;CT;text: <space>;;TC;CT;text: ";
        expected += value == "2" ? "<b>2</b>" : value;
        expected += ";cmd: cad_set_text_size " + value + ";;";
    }
    expected += "TC;CT;text: <space>;;TC;control: edit;text: 2;width: 40;cmd: cad_set_text_size \"$TEXT\";;";
    // In mode 0 with metric off, the row is the symbolic toggle, a <hup> break, the size links and
    // the size edit. The scale 50.9 passed in does not appear.
    EXPECT_EQ(Orx::controlsTextSize(0, 50.9, "size"), expected);
}

TEST_F(ControlsTest, TextSizeScaleRowWhenMetricOrAlwaysMetric)
{
    const QByteArray scaleEdit =
        "TC;CT;text: <space>;;TC;control: edit;text: 50.9;width: 40;cmd: cad_set_symbol_scale \"$TEXT\";;";

    CadAttrCol::instance()->metric_.set(true);
    // With metric on, a scale row follows the sizes. Its links are whole numbers, the link 50 is
    // bold for the scale 50.9, and the closing edit shows 50.9 as given.
    const QByteArray metric = Orx::controlsTextSize(0, 50.9, "size");
    EXPECT_TRUE(metric.startsWith("TC;CB;cmd: cad_set_text_metric;text: metric;;"));
    EXPECT_TRUE(metric.contains("TC;CT;text: <space>;;TC;CT;text: <space>;;TC;CT;text: scale:;;"));
    EXPECT_TRUE(metric.contains("TC;CT;text: <b>50</b>;cmd: cad_set_symbol_scale 50;;"));
    EXPECT_TRUE(metric.contains("TC;CT;text: 1000;cmd: cad_set_symbol_scale 1000;;"));
    EXPECT_EQ(metric.count("<b>"), 2); // the size 2 and the scale 50
    EXPECT_TRUE(metric.endsWith(scaleEdit));

    CadAttrCol::instance()->metric_.set(false);
    // Mode 1 shows the scale row even with metric off, labels the sizes with the given title and
    // has no metric toggle.
    const QByteArray always = Orx::controlsTextSize(1, 50.9, "metric text size");
    EXPECT_TRUE(always.startsWith("TC;CT;text: metric text size:;;"));
    EXPECT_FALSE(always.contains("cad_set_text_metric"));
    EXPECT_TRUE(always.endsWith(scaleEdit));
}

TEST_F(ControlsTest, LineStyleButtons)
{
    CadAttrCol::instance()->style_.set("dotted");
    QByteArray expected;
    for (const char *n : {"solid", "dashed", "dotted", "dashdot", "dashdotdot"}) {
        const QByteArray name(n);
        // The five style buttons come in a fixed order, each with the icon ls_<style>.png, and
        // only the current style, dotted, is active.
        expected += "TC;CB;icon: " + icons() + "ls_" + name + ".png;cmd: cad_set_line_style " + name + ";";
        if (name == "dotted")
            expected += "active: on;";
        expected += "iconsize: 16;;";
    }
    EXPECT_EQ(Orx::controlsLineStyle().compact(), expected);
}

TEST_F(ControlsTest, LinkBlock)
{
    const QByteArray buttons = "TC;CB;text: Load from Clipboard;cmd: cad_read_clipboard;;"
                               "TC;CB;text: Clear;cmd: cad_set_link;;";
    // With no link, the label has nothing between "link:" and its closing space. A set link shows
    // in bold as name:line.
    EXPECT_EQ(Orx::controlsLink().compact(), "TC;CT;text: link: " " ;;" + buttons);

    CadSettings::instance()->link_ = QStringLiteral("notes.txt");
    CadSettings::instance()->linkLine_ = 12;
    EXPECT_EQ(Orx::controlsLink().compact(), "TC;CT;text: link: <b>notes.txt:12</b> ;;" + buttons);
}

TEST_F(ControlsTest, OffsetEdit)
{
    // This edit uses the EDIT: form, not a TC record, and shows the shared offset item's value: 0
    // by default and 12.5 as written.
    EXPECT_EQ(Orx::controlsOffset(), QByteArray("EDIT: cad_set_offset \"$TEXT\";text: 0;width: 60;;"));
    CadSettingsItemCol::instance()->offset_.value_ = 12.5;
    EXPECT_EQ(Orx::controlsOffset(), QByteArray("EDIT: cad_set_offset \"$TEXT\";text: 12.5;width: 60;;"));
}

namespace {

using Orx::ControlSnippet;

// The data pieces of a snippet, in order, with their kinds.
QList<QPair<ControlSnippet::Kind, QString>> dataOf(const ControlSnippet &snippet)
{
    QList<QPair<ControlSnippet::Kind, QString>> data;
    for (const ControlSnippet::Piece &piece : snippet.pieces()) {
        // Template pieces are the notation itself. Every other piece is data that the panel must
        // not expand.
        if (piece.kind != ControlSnippet::Kind::Template)
            data.append({piece.kind, piece.text});
    }
    return data;
}

// The root holds an apostrophe, angle brackets, a semicolon, the marker TC and double quotes, so
// several notation rules are tested at once.
const char hostileRoot[] = "/tmp/it's <a>; TC \"root\"";

} // namespace

// The resource root is data: it stays out of the template (which the panel
// expands) whatever it holds, and the compact text never lets it through
// when the notation would change it.
TEST_F(ControlsTest, HostileRootStaysOutOfTheTemplate)
{
    // The root is set here and cleared at the end of the test, so later tests see the usual root.
    Orx::setRootPath(QString::fromUtf8(hostileRoot));
    const QString folder = QString::fromUtf8(hostileRoot) + QStringLiteral("/resource/icons/");

    const ControlSnippet width = Orx::controlsWidthIcons("0.25");
    const auto data = dataOf(width);
    ASSERT_EQ(data.size(), 1);
    EXPECT_EQ(data[0].first, ControlSnippet::Kind::Plain);
    EXPECT_EQ(data[0].second, folder + QStringLiteral("line_width_025.png"));
    for (const ControlSnippet::Piece &piece : width.pieces()) {
        if (piece.kind == ControlSnippet::Kind::Template) {
            // No template piece may carry any part of the root. "tmp" is a part that only the root
            // holds.
            EXPECT_FALSE(piece.text.contains(QStringLiteral("tmp"))) << qPrintable(piece.text);
        }
    }
    // In compact text the unsafe root becomes ?, while the command, built only from safe text,
    // stays.
    EXPECT_EQ(width.compact(), QByteArray("TC;CB;icon: ?;cmd: cad_set_width 0.25;iconsize: 16;;"));

    const ControlSnippet styles = Orx::controlsLineStyle();
    const auto styleData = dataOf(styles);
    // There are five data pieces, one icon per style, and index 1 is dashed by the style order.
    ASSERT_EQ(styleData.size(), 5);
    EXPECT_EQ(styleData[1].second, folder + QStringLiteral("ls_dashed.png"));
    EXPECT_EQ(styles.compact().count("icon: ?;"), 5);
    Orx::setRootPath(QString());
}

TEST_F(ControlsTest, HostileLinkIsALabelDatum)
{
    CadSettings::instance()->link_ = QStringLiteral("a;b <i>\"c\" d.txt");
    CadSettings::instance()->linkLine_ = 3;
    const ControlSnippet link = Orx::controlsLink();
    const auto data = dataOf(link);
    ASSERT_EQ(data.size(), 1);
    // A link is a Label datum, not Plain, and keeps its text exactly. In compact text it turns
    // into ?, but the line number still shows.
    EXPECT_EQ(data[0].first, ControlSnippet::Kind::Label);
    EXPECT_EQ(data[0].second, CadSettings::instance()->link_);
    EXPECT_TRUE(link.compact().startsWith("TC;CT;text: link: <b>?:3</b> ;;"));
}

TEST(ControlSnippetTest, CompactTextWritesSafeDataAndDropsTheRest)
{
    const struct {
        const char *datum;
        bool safe;
    } cases[] = {
        {"plain name", true}, {"a-b_c.d+1", true}, {"/home/me/x y", true}, {"a;b", false},
        {"a<b", false}, {"a\"b", false}, {"it's", false}, {"a&b", false}, {"line\nbreak", false},
        {"xTCy", false}, {"CT", false}, {"CB", false}, {"CE", false}, {"TEXT:x", false},
        {"EDIT: y", false}, {"SPACE:", false}, {"T:C", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.datum);
        const QString datum = QString::fromUtf8(c.datum);
        EXPECT_EQ(ControlSnippet::isCompactSafe(datum), c.safe);

        ControlSnippet s;
        s.add("TC;CT;text: [").addLabel(datum).add("];");
        s.addCommand(QStringLiteral("cad_set_symbol"), {datum, QStringLiteral("line_end")});
        s.add(";");
        const QByteArray label = c.safe ? datum.toUtf8() : QByteArray("?");
        QByteArray command;
        if (c.safe) {
            // A safe argument is written bare unless it holds a space or a slash, as in /home/me/x
            // y, which is quoted. An unsafe datum drops the whole cmd: part.
            const bool bare = !datum.contains(QLatin1Char(' ')) && !datum.contains(QLatin1Char('/'));
            command = "cmd: cad_set_symbol " + (bare ? datum.toUtf8() : "\"" + datum.toUtf8() + "\"")
                + " line_end;";
        }
        // The label and the command share one snippet, so both rules are checked on the same
        // compact text.
        EXPECT_EQ(s.compact(), "TC;CT;text: [" + label + "];" + command + ";");
    }
}
