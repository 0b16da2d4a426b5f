#include "OrxCadAttrCol.h"
#include "OrxCadControls.h"
#include "OrxColor.h"
#include "OrxPanelEscape.h"
#include "OrxPanelSnippet.h"
#include "OrxResourcePaths.h"
#include "OrxRootPath.h"
#include "OrxStyle.h"
#include "OrxStyleCol.h"
#include "OrxSymbolPalette.h"
#include "OrxZml.h"
#include "OrxZmlWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orx;

namespace {

// A resource root and style names holding a quote, "<", ";" and blanks,
// and the letter pairs the notation expands.
class HostilePanelData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path() + QStringLiteral("/it's <TC>; a \"root\"");
        ASSERT_TRUE(QDir().mkpath(root_ + QStringLiteral("/resource/styles")));
        setRootPath(root_);
        CadAttrCol::instance()->reset();
    }
    void TearDown() override
    {
        CadAttrCol::instance()->reset();
        setRootPath(QString());
    }

    QTemporaryDir dir_;
    QString root_;
};

// The controls a text makes, without the layout's spacers.
QList<ZmlItem> controls(const QString &text)
{
    QList<ZmlItem> items;
    for (const ZmlItem &item : zmlRead(text)) {
        if (item.kind != ZmlItem::Spacer)
            items.append(item);
    }
    return items;
}

} // namespace

TEST_F(HostilePanelData, IconPathsOfTheRootReachTheControlsWhole)
{
    ZmlWriter writer(true);
    addPanelSnippet(writer, controlsWidth());
    addPanelSnippet(writer, controlsLineStyle());
    const QList<ZmlItem> items = controls(writer.text());

    // Six width buttons, the width edit box, five line-style buttons.
    ASSERT_EQ(items.size(), 12) << qPrintable(writer.text());
    const QString icons = root_ + QStringLiteral("/resource/icons/");
    EXPECT_EQ(items[0].kind, ZmlItem::Button);
    EXPECT_EQ(items[0].icon, icons + QStringLiteral("line_width_010.png"));
    EXPECT_EQ(items[0].command, QStringLiteral("cad_set_width 0.10"));
    EXPECT_EQ(items[3].icon, icons + QStringLiteral("line_width_050.png"));
    EXPECT_TRUE(items[3].active);
    EXPECT_EQ(items[6].kind, ZmlItem::Edit);
    EXPECT_EQ(items[6].command, QStringLiteral("cad_set_width \"$TEXT\""));
    EXPECT_EQ(items[8].icon, icons + QStringLiteral("ls_dashed.png"));
    EXPECT_EQ(items[8].command, QStringLiteral("cad_set_line_style dashed"));
    EXPECT_EQ(items[11].icon, icons + QStringLiteral("ls_dashdotdot.png"));
}

TEST_F(HostilePanelData, SymbolNamesAreQuotedOrLeftWithoutCommand)
{
    StyleCol library;
    library.addStyle(Style::createMarker(Color(Color::black), 1, 2.0, "plain"));
    library.addStyle(Style::createMarker(Color(Color::black), 1, 2.0, "my <sym>; TC x"));
    library.addStyle(Style::createMarker(Color(Color::black), 1, 2.0, "say \"hi\""));
    // The second style has an icon, so its button shows it.
    const QString icon = styleIconPath(QStringLiteral("my <sym>; TC x"));
    {
        QFile file(icon);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(icon);
    }

    ZmlWriter writer;
    addPanelSnippet(writer, symbolPalette(library, QStringLiteral("line_end")));
    const QList<ZmlItem> items = controls(writer.text());
    ASSERT_EQ(items.size(), 3) << qPrintable(writer.text());

    EXPECT_EQ(items[0].kind, ZmlItem::Label);
    // A text with a command is a link of that command.
    EXPECT_EQ(items[0].text, commandLink(QStringLiteral("cad_set_symbol \"plain\" \"line_end\""),
                                         QStringLiteral("[plain]")));

    EXPECT_EQ(items[1].kind, ZmlItem::Button);
    EXPECT_EQ(items[1].icon, icon);
    EXPECT_EQ(items[1].command, QStringLiteral("cad_set_symbol \"my <sym>; TC x\" \"line_end\""));

    // No escape carries a double quote in a token: shown, but no command.
    EXPECT_EQ(items[2].kind, ZmlItem::Label);
    EXPECT_EQ(items[2].text, QStringLiteral("[say &quot;hi&quot;]"));
    EXPECT_TRUE(items[2].command.isEmpty());

    // The compact text of the same palette keeps its structure: the icon
    // path and the unsafe names are left out rather than expanded.
    EXPECT_EQ(symbolPaletteText(library, "line_end"),
              QByteArray("TC;CT;text: [plain];cmd: cad_set_symbol plain line_end;;"
                         "TC;CB;icon: ?;iconsize: 16;;"
                         "TC;CT;text: [?];;"));
}
