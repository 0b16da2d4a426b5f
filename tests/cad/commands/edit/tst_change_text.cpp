/*
 * Tests the change-text command, which picks one text of the active drawing and loads its words
 * and link into the shared CadSettings so the panel can edit them. A second click writes the
 * settings back into the picked text and into any texts of the active drawing that were selected
 * before, deselects everything, and gives the user's own setting back. The fixture builds the
 * texts and the line first and zeroes the change counter. Only then does it fill in the user's
 * setting and start the command, so each test sees only the command's own edits. The tests also
 * check the command's hints, its dynamic preview, its panel text and the paper-space variant.
 */
#include "command_fixture.h"

#include "OrxCadControls.h"
#include "OrxCadObject_text.h"
#include "OrxCmd_change_papperSpaceTargets.h"
#include "OrxCmd_change_text.h"
#include "OrxEntityLinear.h"
#include "OrxEntityText.h"
#include "OrxPanelSnippet.h"
#include "OrxZmlWriter.h"

#include <algorithm>
#include <vector>

using namespace Orx;

namespace {

// Texts of the placed active drawing: "one" (linked to one.cpp:3) and
// "other" (no link) at one anchor, "two" apart; "ref" in the reference.
class ChangeText : public cmdtest::CommandFixture
{
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        one_ = text(file_, "one", {0, 0}, QStringLiteral("/src/one.cpp"), 3);
        other_ = text(file_, "other", {0, 0});
        two_ = text(file_, "two", {0, 30}, QStringLiteral("/src/two.cpp"), 9);
        ref_text_ = text(ref_, "ref", {0, 0});
        a_ = line({0, -30}, {20, -30});
        // Building the objects may have counted as changes; zeroing here makes every later count
        // the command's alone.
        file_->changeCounter_ = 0;
        // The user's own text of new texts.
        CadSettings *settings = CadSettings::instance();
        // Set before the command starts, so this is the value the tests expect back once a pick is
        // confirmed or abandoned.
        settings->text_ = QStringLiteral("mine");
        settings->link_ = QStringLiteral("/my/link.cpp");
        settings->linkLine_ = 77;
        cmd_ = start<Cmd_change_text>();
    }

    // A blue text on white at the given anchor; an unlinked text keeps line -1, which look()
    // prints as ":-1".
    static CadObject_text *text(GFile *file, const char *words, const QPointF &at,
                                const QString &link = QString(), int line = -1)
    {
        UpdateLock lock;
        auto *t = new CadObject_text(QString::fromUtf8(words), Point2F(at), file, Color(Color::blue), false,
                                     Color(Color::white));
        t->setLink(link, line);
        return t;
    }
    // Two units right of the text's first point, where a click is expected to hit it; for one_ and
    // other_ the same point hits both, since they share the anchor (0, 0).
    static QPointF on(const CadObject_text *t) { return QPointF(t->point(0)) + QPointF(2, 0); }
    static void select(std::initializer_list<ObjectDisplable *> objects)
    {
        UpdateLock lock;
        for (ObjectDisplable *object : objects)
            object->setSelected(true);
    }
    // The shared setting as "words|link:line", e.g. "two|/src/two.cpp:9" while two_ is picked.
    static QString setting()
    {
        const CadSettings *s = CadSettings::instance();
        return s->text_ + QLatin1Char('|') + s->link_ + QLatin1Char(':') + QString::number(s->linkLine_);
    }
    // The same shape as setting(), so a text and the setting compare directly.
    static QString look(const CadObject_text *t)
    {
        return t->text() + QLatin1Char('|') + t->linkFile_ + QLatin1Char(':') + QString::number(t->linkLine_);
    }

    // A point with no object under it: a click there confirms a pick, or picks nothing.
    const QPointF empty {-150, -80};

    CadObject_text *one_ = nullptr;
    CadObject_text *other_ = nullptr;
    CadObject_text *two_ = nullptr;
    CadObject_text *ref_text_ = nullptr;
    CadObject_linePro *a_ = nullptr;
    Cmd_change_text *cmd_ = nullptr;   // owned by the stack
};

TEST_F(ChangeText, APickIsEditedInTheSettingsAndWrittenBack)
{
    EXPECT_EQ(hint(), QStringLiteral("select text"));
    click(on(two_));
    EXPECT_TRUE(two_->selected_);
    EXPECT_TRUE(cmd_->confirming());
    EXPECT_EQ(hint(), QStringLiteral("enter point to confirm change or reset"));
    // The panel edits the picked text's words and link.
    EXPECT_EQ(setting(), QStringLiteral("two|/src/two.cpp:9"));
    // Editing the setting, as the panel would, must not touch the text yet, so the counter is
    // still 0 on the next line.
    CadSettings::instance()->text_ = QStringLiteral("zwei; <b>2</b>");
    EXPECT_EQ(file_->changeCounter_, 0);

    // The confirming click may land anywhere; here it lands on nothing.
    xy(empty.x(), empty.y());
    EXPECT_EQ(look(two_), QStringLiteral("zwei; <b>2</b>|/src/two.cpp:9"));
    EXPECT_EQ(file_->changeCounter_, 1);
    EXPECT_EQ(ref_->changeCounter_, 0);
    EXPECT_EQ(selectedCount(), 0);
    EXPECT_FALSE(cmd_->confirming());
    EXPECT_EQ(hint(), QStringLiteral("select text"));
    // The user's own setting is back.
    EXPECT_EQ(setting(), QStringLiteral("mine|/my/link.cpp:77"));
    // The saved record holds the new words.
    const QString saved = QString::fromUtf8(file_->recordBytes(two_));
    // The record pads each key to a fixed column, so the exact rows are matched.
    EXPECT_TRUE(saved.contains(QStringLiteral("\ntext:             zwei; <b>2</b>\n"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("\nlink_file:        /src/two.cpp\n"))) << saved.toStdString();
    EXPECT_EQ(look(one_), QStringLiteral("one|/src/one.cpp:3"));
}

TEST_F(ChangeText, ClicksAndResets)
{
    enum Kind { Click, Reset };
    struct Step
    {
        Kind kind;
        CadObject_text *on;   // null: empty space
    };
    struct Case
    {
        const char *what;
        std::vector<ObjectDisplable *> selectedBefore;
        std::vector<Step> steps;
        QString settingAfterSteps;      // before the confirming click
        std::vector<CadObject_text *> changed;
        int changes;
    };
    const QString mine = QStringLiteral("mine|/my/link.cpp:77");
    // An empty settingAfterSteps marks the reset case, whose expectation is worked out below. The
    // number of changes follows the texts changed: with one_ and a_ preselected and two_ picked,
    // one_ and two_ take the words, so the count is 2, and a_ is only deselected.
    const Case cases[] = {
        {"a reset takes the next text with its own link", {}, {{Click, one_}, {Reset, nullptr}}, QString(),
         {}, 1},
        {"a click on nothing while picking", {}, {{Click, nullptr}}, mine, {}, 0},
        {"texts selected before change with the pick", {one_, a_}, {{Click, two_}},
         QStringLiteral("two|/src/two.cpp:9"), {one_, two_}, 2},
        {"a text of the reference is never picked", {}, {{Click, ref_text_}}, mine, {}, 0},
        {"a selected text of the reference is not changed", {ref_text_}, {{Click, two_}},
         QStringLiteral("two|/src/two.cpp:9"), {two_}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            UpdateLock lock;
            for (ObjectDisplable *object : c.selectedBefore)
                object->setSelected(true);
        }
        cmd_ = start<Cmd_change_text>();
        file_->changeCounter_ = 0;
        for (const Step &step : c.steps) {
            if (step.kind == Reset)
                reset();
            else
                click(step.on ? on(step.on) : empty);
        }
        // After a reset the setting is that of whichever text is picked
        // now: "one" and "other" share an anchor and area.
        QString expected = c.settingAfterSteps;
        std::vector<CadObject_text *> changed = c.changed;
        // Which of the two stacked texts comes first is not fixed, so the expectation is taken
        // from the text the reset left selected.
        if (expected.isEmpty()) {
            ASSERT_EQ(selectedCount(), 1);
            auto *now = static_cast<CadObject_text *>(selection().first());
            EXPECT_TRUE(now == one_ || now == other_);
            expected = look(now);
            changed = {now};
        }
        EXPECT_EQ(setting(), expected);
        // The words to write, set between the picks and the confirming click.
        CadSettings::instance()->text_ = QStringLiteral("new");
        click(empty);
        for (CadObject_text *t : {one_, other_, two_, ref_text_}) {
            const bool isChanged = std::find(changed.begin(), changed.end(), t) != changed.end();
            EXPECT_EQ(t->text() == QStringLiteral("new"), isChanged) << t->text().toStdString();
        }
        EXPECT_EQ(file_->changeCounter_, c.changes);
        EXPECT_EQ(ref_->changeCounter_, 0);
        EXPECT_EQ(selectedCount(), 0);
        EXPECT_FALSE(a_->selected_);
        // Give every text its words back for the next case.
        UpdateLock lock;
        one_->setText(QStringLiteral("one"));
        other_->setText(QStringLiteral("other"));
        two_->setText(QStringLiteral("two"));
        ref_text_->setText(QStringLiteral("ref"));
        CadSettings::instance()->text_ = QStringLiteral("mine");
    }
}

TEST_F(ChangeText, TheLinkWrittenIsThatOfTheTextPicked)
{
    click(on(one_));
    reset();
    auto *now = static_cast<CadObject_text *>(selection().first());
    // The reset stepped away from the first pick, so that pick was whichever stacked text is not
    // selected now.
    CadObject_text *first = now == one_ ? other_ : one_;
    click(empty);
    // The text picked by the reset keeps its own link; the first pick's
    // link did not travel to it.
    EXPECT_EQ(now->linkFile_, now == one_ ? QStringLiteral("/src/one.cpp") : QString());
    EXPECT_EQ(look(first), first == one_ ? QStringLiteral("one|/src/one.cpp:3") : QStringLiteral("other|:-1"));
    EXPECT_EQ(file_->changeCounter_, 1);
}

TEST_F(ChangeText, PickingLeavesTheUsersTextSettingAlone)
{
    // A pick borrows the setting; every way out gives it back.
    const QString mine = QStringLiteral("mine|/my/link.cpp:77");
    click(on(two_));
    EXPECT_NE(setting(), mine);
    // The only text under that point is already taken, so the reset returns to picking and must
    // give the setting back.
    reset();   // no further text under that click: picking again
    EXPECT_EQ(setting(), mine);
    EXPECT_FALSE(cmd_->confirming());

    click(on(two_));
    start<Cmd_change_text>();   // another command replaces this one
    EXPECT_EQ(setting(), mine);

    click(on(two_));
    // Closing the drawing while a pick is held must clear the selection; the later move, click and
    // reset have no drawing to act on and leave the reference alone.
    closeActive();
    EXPECT_EQ(selectedCount(), 0);
    move(1, 1);
    click(empty);   // no active drawing: nothing happens
    reset();
    EXPECT_EQ(setting(), mine);
    EXPECT_EQ(ref_text_->text(), QStringLiteral("ref"));
}

TEST_F(ChangeText, PreviewAndPanel)
{
    move(on(two_).x(), on(two_).y());
    // While picking, the text a click would pick is outlined.
    EXPECT_EQ(dynamicCount(), 1);
    click(on(two_));
    // The plate and the words at the anchor, whatever the cursor.
    ASSERT_EQ(dynamicCount(), 2);
    CadSettings::instance()->text_ = QStringLiteral("edited");
    move(-100, 90);
    // After a move the preview has six entities: the words at index 1 show the edited setting at
    // the text's anchor, and indices 2 to 5 are lines.
    ASSERT_EQ(dynamicCount(), 6);
    const auto *words = dynamic_cast<const EntityText *>(dynamicEntity(1));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text_, QStringLiteral("edited"));
    EXPECT_EQ(QPointF(words->position_), QPointF(two_->point(0)));
    for (int i = 2; i < 6; ++i)
        EXPECT_NE(dynamic_cast<const EntityLine *>(dynamicEntity(i)), nullptr);

    // The panel: the edit box shows the text as data, expanded nowhere.
    CadSettings::instance()->text_ = QStringLiteral("a;b CT");
    ZmlWriter link(true);
    addPanelSnippet(link, controlsLink());
    EXPECT_EQ(cmd_->dialogZml(), QStringLiteral("type: control\ncontrol: edit\ntext: a;b CT\n"
                                                "cmd: text \"$TEXT\"\nwidth: 600\n\n"
                                                "type: control\ncontrol: text\ntext: <hup>\n\n")
                                     + link.text());
}

// The variant shares the command's name and panel but adds no outline lines, so the preview stays
// at two entities after a move.
TEST_F(ChangeText, ThePaperSpaceVariantDrawsNoOutline)
{
    auto *variant = start<Cmd_change_papperSpaceTargets>();
    EXPECT_EQ(variant->name_, QStringLiteral("change text"));
    click(on(two_));
    move(-100, 90);
    EXPECT_EQ(dynamicCount(), 2);
    CadSettings::instance()->text_ = QStringLiteral("target.png");
    click(empty);
    EXPECT_EQ(two_->text(), QStringLiteral("target.png"));
    EXPECT_EQ(file_->changeCounter_, 1);
    EXPECT_EQ(variant->dialogZml(), Cmd_change_text().dialogZml());
}

} // namespace
