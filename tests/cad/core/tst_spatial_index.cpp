/*
 * Checks SpatialIndex against a brute-force walk of scene_->refs(). refsMeeting(box) and
 * refsToHitTest(box, scale) must return the same refs in the same scene order after bulk inserts,
 * modifications, mass deletions, extreme coordinates, texts whose reach grows as the scale
 * shrinks, and a watcher replacement. Objects join scene_ because SetUp registers it with the
 * pool, and edits are batched inside UpdateLock scopes. Random tests use fixed seeds so a failing
 * query number can be reproduced.
 */
#include "core_support.h"

#include "OrxEntityExtent.h"
#include "OrxEntityText.h"
#include "OrxRef.h"
#include "OrxSpatialIndex.h"
#include "OrxUpdateLock.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace Orx;
using coretest::PoolTest;
using coretest::TestObject;

namespace {

// Draws a text: its drawn extent depends on the view scale.
class TextObject : public GObject
{
public:
    // Adds a single text entity anchored at `at`; its reach is in paper units, so in model units
    // it depends on the scale.
    void display(EntityList &list, Scene *) const override
    {
        list.add(new EntityText(text, Point2F(at), 0, 0, Angle(), Vector2F(), nullptr));
    }
    QPointF at;
    QString text = QStringLiteral("label");
};

// Box spanning the object's two ends, in the order a, b.
Box2 boxOf(const TestObject &o)
{
    return Box2(Point2F(o.a), Point2F(o.b));
}

} // namespace

class SpatialIndexTest : public PoolTest
{
protected:
    // The scene is registered with the pool, so TestObjects created later join scene_->refs() and
    // the index.
    void SetUp() override
    {
        PoolTest::SetUp();
        scene_ = std::make_unique<Scene>();
        pool().addRefCol(scene_.get());
    }
    // Objects go first, while their scene still exists; the scene goes before the pool fixture's
    // own teardown.
    void TearDown() override
    {
        objects_.clear();
        scene_.reset();
        PoolTest::TearDown();
    }
    SpatialIndex *index() { return SpatialIndex::of(scene_.get()); }

    // What a full walk of the scene gives, in scene order.
    QVector<Ref *> bruteForce(const Box2 &box) const
    {
        QVector<Ref *> refs;
        for (Ref *ref : scene_->refs()) {
            const auto *o = static_cast<const TestObject *>(ref->object());
            if (boxOf(*o).intersects(box))
                refs.append(ref);
        }
        return refs;
    }

    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<TestObject>> objects_;
};

TEST_F(SpatialIndexTest, EveryScenePicksThroughAnIndex)
{
    ASSERT_NE(index(), nullptr);
    EXPECT_EQ(index(), SpatialIndex::of(scene_.get()));
}

// Sizes: 20% points, 60% up to 20 units, 10% of 1e-6, and 10% up to 2e4. Query boxes have a
// half-size below 50 or below 5000 with equal odds. Modifying every third object touches 1334 of
// the 4000, and erasing leaves 100.
TEST_F(SpatialIndexTest, QueriesAgreeWithAFullWalkThroughEditsOfAnySize)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coord(-1e4, 1e4);
    std::uniform_real_distribution<double> unit(0, 1);
    auto randomise = [&](TestObject &o) {
        o.a = QPointF(coord(random), coord(random));
        const double r = unit(random);
        // Points, short pieces, tiny ones, and some across the drawing.
        const double size = r < 0.2 ? 0.0 : r < 0.8 ? 20 * unit(random) : r < 0.9 ? 1e-6 : 2e4 * unit(random);
        o.b = o.a + QPointF(size * (unit(random) - 0.5), size * (unit(random) - 0.5));
    };
    auto check = [&](int queries) {
        for (int q = 0; q < queries; ++q) {
            const QPointF c(coord(random), coord(random));
            const double r = unit(random) < 0.5 ? 50 * unit(random) : 5000 * unit(random);
            const Box2 box(c.x() - r, c.x() + r, c.y() - r, c.y() + r);
            // QVector equality also compares order, so the index must return refs in scene order.
            ASSERT_EQ(index()->refsMeeting(box), bruteForce(box)) << q;
        }
    };
    {
        UpdateLock lock;
        for (int i = 0; i < 4000; ++i) {
            objects_.push_back(std::make_unique<TestObject>());
            randomise(*objects_.back());
        }
    }
    ASSERT_EQ(index()->count(), 4000);
    check(200);
    {
        UpdateLock lock;
        for (int i = 0; i < 4000; i += 3) {
            randomise(*objects_[i]);
            objects_[i]->modifiedSet();
        }
    }
    check(200);
    // Most objects go: the grid is rebuilt for the few left.
    objects_.erase(objects_.begin() + 100, objects_.end());
    EXPECT_EQ(index()->count(), 100);
    check(200);
}

// Covers a single point, coordinates near ±1e12 and 2e9, a square around the origin, a zero-size
// box at the origin, a box that misses everything, and one of ±1e300 that holds all of them.
TEST_F(SpatialIndexTest, NegativeAndFarCoordinatesAndPoints)
{
    const std::pair<QPointF, QPointF> shapes[] = {
        {{-5, -5}, {-5, -5}},
        {{-1e12, 3}, {-1e12 + 1, 4}},
        {{2e9, -2e9}, {2e9 + 1, -2e9 + 1}},
        {{-0.5, -0.5}, {0.5, 0.5}},
    };
    {
        UpdateLock lock;
        for (const auto &s : shapes) {
            objects_.push_back(std::make_unique<TestObject>());
            objects_.back()->a = s.first;
            objects_.back()->b = s.second;
        }
    }
    // Box2 takes minX, maxX, minY, maxY.
    const Box2 boxes[] = {
        Box2(-6, -4, -6, -4), Box2(-1e12 - 1, -1e12, 2, 3), Box2(2e9 + 0.5, 2e9 + 2, -2e9, -2e9 + 0.5),
        Box2(3e9, 4e9, -2e9, -2e9 + 1), Box2(0, 0, 0, 0), Box2(-1e300, 1e300, -1e300, 1e300),
    };
    for (const Box2 &box : boxes)
        EXPECT_EQ(index()->refsMeeting(box), bruteForce(box));
}

// A text's size is in paper millimetres: how far it reaches in the model
// depends on the scale of the view that is hit-tested.
TEST_F(SpatialIndexTest, TextsAreHitTestedWithinTheirReachAtTheViewsScale)
{
    TextObject text;
    text.at = QPointF(1000, 1000);
    objects_.push_back(std::make_unique<TestObject>());
    {
        UpdateLock lock;
    }
    // "label" at 2.5 mm reaches a few centimetres of paper.
    const Box2 nearOrigin(-1, 1, -1, 1);
    const QVector<Ref *> meeting = index()->refsMeeting(nearOrigin);
    ASSERT_EQ(meeting.size(), 1);
    EXPECT_EQ(meeting[0]->object(), objects_[0].get());
    // At scale 1e-3 the text's reach in model units, paper reach / 1e-3, still falls short of the
    // origin about 1000 units away.
    const QVector<Ref *> atThousandth = index()->refsToHitTest(nearOrigin, 1e-3);
    ASSERT_EQ(atThousandth.size(), 1);
    EXPECT_EQ(atThousandth[0]->object(), objects_[0].get());
    // At 1e-6 the reach grows 1000 times and covers the origin. A negative scale acts like its
    // magnitude, and 0 reaches everywhere. The text comes first because it was made before the
    // TestObject.
    for (const double scale : {1e-6, -1e-6, 0.0}) {
        const QVector<Ref *> far = index()->refsToHitTest(nearOrigin, scale);
        ASSERT_EQ(far.size(), 2) << scale;
        EXPECT_EQ(far[0]->object(), &text);
        EXPECT_EQ(far[1]->object(), objects_[0].get());
    }
    // A box a hundredth of a unit right of the anchor is within the text's reach at this scale.
    EXPECT_EQ(index()->refsToHitTest(Box2(1000.01, 1000.02, 999.99, 1000), 1e-3).size(), 1);
    EXPECT_EQ(index()->refsMeeting(Box2(999, 1001, 999, 1001)).size(), 1);
}

// Text lengths run from 1 to 200, with the product of two uniforms favouring short ones. Scales
// run from 10^-1 to 10^-6 with alternating signs, and the query's half-size is 0.005/|scale|.
TEST_F(SpatialIndexTest, HitTestsAgreeWithAFullWalkOverTextsOfEveryLength)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> coord(-1e4, 1e4);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<std::unique_ptr<TextObject>> texts;
    {
        UpdateLock lock;
        for (int i = 0; i < 3000; ++i) {
            texts.push_back(std::make_unique<TextObject>());
            texts.back()->at = QPointF(coord(random), coord(random));
            texts.back()->text = QString(1 + int(unit(random) * unit(random) * 200), QLatin1Char('x'));
        }
    }
    for (int q = 0; q < 300; ++q) {
        const double scale = std::pow(10.0, -1.0 - 5.0 * unit(random)) * (q % 2 ? 1 : -1);
        const QPointF c(coord(random), coord(random));
        const double r = 0.005 / std::fabs(scale);
        const Box2 box(c.x() - r, c.x() + r, c.y() - r, c.y() + r);
        QVector<Ref *> expected;
        for (Ref *ref : scene_->refs()) {
            for (const Entity *entity : ref->entities()) {
                const EntityExtent extent = EntityExtent::of(*entity);
                ASSERT_TRUE(extent.isKnown());
                // The reference grows each extent box by its paper reach over |scale|: a reach of
                // 0.01 at scale 1e-3 grows it by 10 units on every side.
                const double grow = extent.paperReach() / std::fabs(scale);
                const Box2 &b = extent.box();
                if (Box2(b.minX() - grow, b.maxX() + grow, b.minY() - grow, b.maxY() + grow).intersects(box)) {
                    expected.append(ref);
                    break;
                }
            }
        }
        ASSERT_EQ(index()->refsToHitTest(box, scale), expected) << q;
    }
    texts.clear();
    // Destroying every text must leave the index empty.
    EXPECT_EQ(index()->count(), 0);
}

// Join numbers are renumbered when they run out, and a new index takes over
// references that an old one held: the order stays the collection's.
TEST_F(SpatialIndexTest, OrderHoldsAcrossRenumberingAndANewIndex)
{
    // The index is replaced with one made with 50, so renumbering comes after few joins.
    scene_->setWatcher(new SpatialIndex(50));
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coord(-100, 100);
    auto check = [&] {
        for (int q = 0; q < 20; ++q) {
            const QPointF c(coord(random), coord(random));
            const Box2 box(c.x() - 30, c.x() + 30, c.y() - 30, c.y() + 30);
            ASSERT_EQ(index()->refsMeeting(box), bruteForce(box));
            // These objects have no paper reach, so a hit test at 1e-3 must match the plain box
            // walk.
            ASSERT_EQ(index()->refsToHitTest(box, 1e-3), bruteForce(box));
        }
    };
    // Each round adds 15 and erases 10, five from the front and five from the middle, so 60
    // objects remain after 12 rounds.
    for (int round = 0; round < 12; ++round) {
        {
            UpdateLock lock;
            for (int i = 0; i < 15; ++i) {
                objects_.push_back(std::make_unique<TestObject>());
                objects_.back()->a = QPointF(coord(random), coord(random));
                objects_.back()->b = objects_.back()->a + QPointF(coord(random), coord(random)) / 20;
            }
        }
        // Some from the front, some from the middle.
        objects_.erase(objects_.begin(), objects_.begin() + 5);
        objects_.erase(objects_.begin() + long(objects_.size()) / 2, objects_.begin() + long(objects_.size()) / 2 + 5);
        ASSERT_EQ(index()->count(), int(objects_.size()));
        check();
        if (round == 6) {
            // Removing the watcher still leaves index() returning an index that holds the same
            // refs in the same order.
            scene_->setWatcher(nullptr);
            ASSERT_EQ(index()->count(), int(objects_.size()));
            check();
        }
    }
}
