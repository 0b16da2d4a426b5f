/*
 * Tests how a CAD command finds and picks objects under a point. findCandidates fills candidates_
 * with the displayed objects whose bound, widened by a tolerance, holds the point, smallest area
 * first. pickCandidate takes the first entry off the list and toggles its selection. Other tests
 * check that the list follows deletions, unloading or closing of files and removal of the scene.
 * The last test checks that a search hit-tests only objects near the point.
 */
#include "snap_support.h"

#include "OrxFilter.h"
#include "OrxSpatialIndex.h"

using namespace Orx;

namespace {

// Rejects every object, to show that the filter is consulted before anything becomes a candidate.
class RefuseAll : public Filter
{
public:
    bool accepts(const GObject *) const override { return false; }
};

} // namespace

// Candidates on the view of SnapTest (one paper millimetre is 4 units).
class PickTest : public SnapTest
{
protected:
    // The search runs on the command pushed by SnapTest and returns its list. selected chooses
    // whether selected or unselected objects are searched for.
    QList<ObjectDisplable *> find(const QPointF &p, bool selected = false, Filter *filter = nullptr)
    {
        cmd_->findCandidates(p, view_, filter, selected);
        return cmd_->candidates_;
    }
};

TEST_F(PickTest, SmallestAreaFirstAndEachPickTogglesTheSelection)
{
    Shape *large = shape({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, nullptr, true);
    Shape *small = shape({{40, 40}, {60, 40}, {50, 60}}, nullptr, true);
    shape({{300, 150}, {350, 150}});   // far off
    // (50, 45) lies inside both closed shapes; the triangle's bound has the smaller area, so it
    // comes first.
    EXPECT_EQ(find({50, 45}), (QList<ObjectDisplable *> {small, large}));

    {
        UpdateLock lock;
        // The pick changes the selection inside an update batch.
        EXPECT_EQ(cmd_->pickCandidate(), small);
    }
    EXPECT_TRUE(small->selected_);
    // The picked triangle has left the list.
    EXPECT_EQ(cmd_->candidates_, QList<ObjectDisplable *> {large});
    // The selection flag is what the next search looks for.
    EXPECT_EQ(find({50, 45}), QList<ObjectDisplable *> {large});
    // Only a search for selected objects finds the triangle now.
    EXPECT_EQ(find({50, 45}, true), QList<ObjectDisplable *> {small});
    {
        UpdateLock lock;
        EXPECT_EQ(cmd_->pickCandidate(), small);
    }
    EXPECT_FALSE(small->selected_);
    // The second pick emptied the list, so there is nothing left to pick.
    EXPECT_EQ(cmd_->pickCandidate(), nullptr);
}

TEST_F(PickTest, ASearchReplacesTheOldCandidates)
{
    shape({{0, 0}, {20, 20}});
    shape({{5, 0}, {25, 20}});
    EXPECT_EQ(find({10, 10}).size(), 2);
    // A search that finds nothing still replaces the old list, so the next pick gets nothing.
    EXPECT_TRUE(find({200, 150}).isEmpty());
    EXPECT_EQ(cmd_->pickCandidate(), nullptr);
    // Neither line is selected, so a search for selected objects finds none.
    EXPECT_TRUE(find({10, 10}, true).isEmpty());
}

TEST_F(PickTest, TheFilterAndTheFileDecide)
{
    Shape *line = shape({{0, 0}, {20, 20}});
    RefuseAll refuse;
    EXPECT_TRUE(find({10, 10}, false, &refuse).isEmpty());
    EXPECT_EQ(find({10, 10}), QList<ObjectDisplable *> {line});
    // Just outside the one-millimetre tolerance of the bound test.
    EXPECT_TRUE(find({24.5, 10}).isEmpty());
    // The line's bound ends at x = 20, and one paper millimetre adds 4 units, so the widened bound
    // ends at 24: 23.5 hits and 24.5 does not.
    EXPECT_EQ(find({23.5, 10}), QList<ObjectDisplable *> {line});
}

TEST_F(PickTest, ASceneLessPackKeepsTheCandidates)
{
    Shape *line = shape({{0, 0}, {20, 20}});
    find({10, 10});
    // A pack without a scene: a search on its display leaves the earlier candidates as they were.
    EntityPack loose;
    Display display(Point2F(0, 0), 1.0 / 4000.0);
    loose.addDisplay(&display);
    cmd_->findCandidates({10, 10}, &display, nullptr, false);
    EXPECT_EQ(cmd_->candidates_, QList<ObjectDisplable *> {line});
    // The display is taken out of the pack before both go out of scope.
    loose.removeDisplay(&display);
}

TEST_F(PickTest, DeletedObjectsLeaveTheCandidatesOfEveryCommand)
{
    Shape *a = shape({{0, 0}, {20, 20}});
    Shape *b = shape({{0, 20}, {20, 0}});
    find({10, 10});
    auto *second = new TakingCmd;
    // A temporary push keeps the first command stacked below, so both commands hold candidate
    // lists.
    queue()->push(second, true);
    second->findCandidates({10, 10}, view_, nullptr, false);
    ASSERT_EQ(second->candidates_.size(), 2);
    {
        UpdateLock lock;
        // The object is deleted inside an update batch, and each list drops it.
        delete a;
    }
    EXPECT_EQ(cmd_->candidates_, QList<ObjectDisplable *> {b});
    EXPECT_EQ(second->candidates_, QList<ObjectDisplable *> {b});
    // The second command is ended before the test finishes.
    second->finish();
}

TEST_F(PickTest, UnloadingOrClosingTheFileEmptiesTheCandidates)
{
    // A second loaded drawing file, so its objects are candidates next to those of the active
    // file.
    auto *other = new GFileObjects(dir_.path() + "/other.zrd");
    other->load();
    shape({{0, 0}, {20, 20}}, other);
    Shape *mine = shape({{0, 20}, {20, 0}});
    ASSERT_EQ(find({10, 10}).size(), 2);
    // Closing the other file removes its object and keeps the active file's one.
    other->close();
    EXPECT_EQ(cmd_->candidates_, QList<ObjectDisplable *> {mine});
    // Unloading the active file removes the remaining candidate.
    file_->unloadIfLoaded();
    EXPECT_TRUE(cmd_->candidates_.isEmpty());
    EXPECT_EQ(cmd_->pickCandidate(), nullptr);
}

TEST_F(PickTest, ObjectsTheSceneNoLongerShowsAreNoCandidates)
{
    shape({{0, 0}, {20, 20}});
    ASSERT_EQ(find({10, 10}).size(), 1);
    // The view leaves the pack before the scene is destroyed; the objects still exist, but the
    // list is emptied.
    scene_->pack()->removeDisplay(view_);
    scene_.reset();   // the scene goes before the objects
    EXPECT_TRUE(cmd_->candidates_.isEmpty());
}

TEST_F(PickTest, AMovedObjectIsFoundWhereItIsNow)
{
    Shape *line = shape({{0, 0}, {20, 20}});
    {
        UpdateLock lock;
        // The move and the modified mark inside one batch change where the object is searched for.
        line->move({200, 100});
        line->modifiedSet();
    }
    EXPECT_TRUE(find({10, 10}).isEmpty());
    EXPECT_EQ(find({210, 110}), QList<ObjectDisplable *> {line});
}

TEST_F(PickTest, APickTestsOnlyTheObjectsNearTheClick)
{
    QList<Shape *> shapes;
    {
        UpdateLock lock;
        // 3000 short diagonal lines on a grid 60 wide and 50 high with 50-unit spacing, starting
        // at (-1500, -1250).
        for (int i = 0; i < 3000; ++i) {
            const double x = (i % 60) * 50.0 - 1500;
            const double y = (i / 60) * 50.0 - 1250;
            shapes << new Shape({{x, y}, {x + 10, y + 10}}, file_.get());
        }
    }
    // The point (-1245, -895) is the middle of shape 7 * 60 + 5 = 425, whose line runs from
    // (-1250, -900) to (-1240, -890).
    ASSERT_EQ(find({-1500 + 5 * 50 + 5, -1250 + 7 * 50 + 5}), QList<ObjectDisplable *> {shapes[7 * 60 + 5]});
    int tests = 0;
    for (const Shape *s : shapes)
        tests += s->touchTests;
    // Each shape counts its isTouched calls, so a total of at most 9 shows that only a
    // neighbourhood of the point was hit-tested, not all 3000 shapes.
    EXPECT_LE(tests, 9);
}
