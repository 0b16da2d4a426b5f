#include "command_fixture.h"

#include "OrxCadObject_area.h"
#include "OrxCmd_object_delete.h"

#include <QFile>

#include <vector>

using namespace Orx;

namespace {

enum Role { A, B, C, R };

// In the placed active drawing: a vertical line A from (100, 50) to
// (100, 90), a square area B from (90, 60) to (110, 80) under its middle,
// a line C apart from both; in the reference drawing a line R from (-40, 10)
// to (-20, 10).
class ObjectDelete : public cmdtest::CommandFixture
{
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        build();
    }

    // The four objects anew, counters at 0, a fresh command.
    void build()
    {
        {
            UpdateLock lock;
            file_->unload();
            ref_->unload();
        }
        // What an earlier case saved is no drawing of this one.
        QFile::remove(file_->path_);
        file_->changeCounter_ = 0;
        objects_[A] = line({0, 0}, {20, 0});
        {
            UpdateLock lock;
            objects_[B] = new CadObject_area({Point2F(5, -5), Point2F(15, -5), Point2F(15, 5), Point2F(5, 5)},
                                             Color(Color::green), Color(Color::black), file_, true, true, 0.5);
        }
        objects_[C] = line({0, 30}, {20, 30});
        objects_[R] = line({0, 0}, {40, 0}, ref_);
        file_->changeCounter_ = 0;
        ref_->changeCounter_ = 0;
        cmd_ = start<Cmd_object_delete>();
    }

    // The file as the writer saves it, read back from the disk.
    QString saved()
    {
        QString error;
        EXPECT_TRUE(file_->save(&error)) << error.toStdString();
        QFile in(file_->path_);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return QString::fromUtf8(in.readAll());
    }

    void select(const std::vector<Role> &roles)
    {
        UpdateLock lock;
        for (Role role : roles)
            objects_[role]->setSelected(true);
    }

    const QPointF onA {100, 88};
    const QPointF onAB {100, 70};
    const QPointF onR {-30, 10};
    const QPointF empty {-150, -80};

    ObjectDisplable *objects_[4] = {};
    Cmd_object_delete *cmd_ = nullptr;   // owned by the stack
};

TEST_F(ObjectDelete, ClicksPickAndDelete)
{
    enum Kind { Click, Reset };
    struct Step
    {
        Kind kind;
        QPointF at;
        bool deleting;   // the prompt afterwards: deleting or picking
    };
    struct Case
    {
        const char *what;
        std::vector<Role> selectedBefore;
        std::vector<Step> steps;
        std::vector<Role> kept;   // file order
        int changes;
    };
    const Case cases[] = {
        {"a pick, then a click anywhere", {}, {{Click, onA, true}, {Click, empty, false}}, {B, C}, 1},
        {"a click on nothing picks nothing", {}, {{Click, empty, false}, {Click, empty, false}}, {A, B, C}, 0},
        {"objects selected before go with the first click", {A, C}, {{Click, empty, false}}, {B}, 2},
        {"a line of the reference is never picked", {}, {{Click, onR, false}}, {A, B, C}, 0},
        {"a selected line of the reference is not deleted", {R, B}, {{Click, onR, false}}, {A, C}, 1},
        {"the line under the click before the larger area", {}, {{Click, onAB, true}, {Click, empty, false}},
         {B, C}, 1},
        {"a reset takes the next one", {},
         {{Click, onAB, true}, {Reset, {}, true}, {Click, empty, false}}, {A, C}, 1},
        {"a reset after the last leaves nothing selected", {},
         {{Click, onAB, true}, {Reset, {}, true}, {Reset, {}, false}, {Click, empty, false}}, {A, B, C}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        build();
        select(c.selectedBefore);
        for (const Step &step : c.steps) {
            if (step.kind == Click)
                click(step.at);
            else
                reset();
            EXPECT_EQ(hint(), step.deleting
                                  ? QStringLiteral("enter point to delete selected object, reset to unselect")
                                  : QStringLiteral("enter point select object"));
        }
        QString expected;
        ASSERT_EQ(file_->objects_.count(), int(c.kept.size()));
        for (std::size_t k = 0; k < c.kept.size(); ++k) {
            EXPECT_EQ(file_->objects_.get(int(k)), objects_[c.kept[k]]);
            expected += QString::fromUtf8(file_->recordBytes(objects_[c.kept[k]]));
        }
        EXPECT_EQ(file_->changeCounter_, c.changes);
        EXPECT_EQ(ref_->changeCounter_, 0);
        EXPECT_EQ(ref_->objects_.count(), 1);
        EXPECT_EQ(selectedCount(), 0);
        EXPECT_EQ(saved(), expected);
        EXPECT_EQ(cmdQueue->active(), cmd_);
    }
}

TEST_F(ObjectDelete, TheDeletedObjectLeavesEveryView)
{
    ASSERT_EQ(scene_->count(), 4);
    click(onA);
    click(empty);
    EXPECT_EQ(scene_->count(), 3);
    for (Ref *ref : scene_->refs())
        EXPECT_NE(ref->object(), nullptr);
    EXPECT_EQ(objects_[B]->refIn(scene_.get())->object(), objects_[B]);
}

TEST_F(ObjectDelete, TheCursorOutlinesWhatAClickWouldPick)
{
    move(onA.x(), onA.y());
    EXPECT_EQ(cmd_->hovered().get(), objects_[A]);
    EXPECT_EQ(dynamicCount(), 1);
    move(empty.x(), empty.y());
    EXPECT_EQ(dynamicCount(), 0);
    move(onA.x(), onA.y());
    click(onA);
    // Once something is selected the outline goes.
    EXPECT_EQ(dynamicCount(), 0);
    move(onA.x(), onA.y());
    EXPECT_EQ(dynamicCount(), 0);
}

TEST_F(ObjectDelete, ClosingOrDeletingMeanwhileChangesNothing)
{
    // The picked line is deleted by another command meanwhile: a reset
    // steps on to the area, the only candidate left, and the next click
    // deletes just that one.
    click(onAB);
    ASSERT_EQ(selectedCount(), 1);
    {
        UpdateLock lock;
        delete objects_[A];
    }
    file_->changeCounter_ = 0;
    EXPECT_EQ(hint(), QStringLiteral("enter point select object"));
    reset();
    EXPECT_EQ(selection().value(0), objects_[B]);
    click(empty);
    EXPECT_EQ(file_->objects_.count(), 1);
    EXPECT_EQ(file_->changeCounter_, 1);

    // The drawing closes with a pick and candidates held.
    click(QPointF(40, 70));   // on C
    ASSERT_EQ(selectedCount(), 1);
    closeActive();
    EXPECT_EQ(selectedCount(), 0);
    move(1, 1);
    reset();
    click(onA);
    click(empty);
    EXPECT_EQ(hint(), QStringLiteral("enter point select object"));
    EXPECT_EQ(ref_->objects_.count(), 1);
    EXPECT_EQ(ref_->changeCounter_, 0);

    // Without a view or without a scene the click is ignored.
    ActiveFile::set(ref_);
    select({R});
    cmdQueue->enterPoint(Point3(0, 0, 0), nullptr);
    Display bare(Point2F(0, 0), 1.0);
    cmdQueue->enterPoint(Point3(0, 0, 0), &bare);
    EXPECT_EQ(ref_->objects_.count(), 1);
    EXPECT_EQ(ref_->changeCounter_, 0);
    click(empty);
    EXPECT_EQ(ref_->objects_.count(), 0);
    EXPECT_EQ(ref_->changeCounter_, 1);
}

} // namespace
