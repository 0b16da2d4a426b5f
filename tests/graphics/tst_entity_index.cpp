#include "OrxEntityIndex.h"
#include "OrxEntity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace Orx;

namespace {

class NoEntity : public Entity
{
public:
    void draw(Canvas &) const override {}
};

// What a query must give: every entry meeting the box, and the unknown ones,
// by seq.
std::vector<Entity *> bruteForce(const std::vector<std::unique_ptr<NoEntity>> &entities,
                                 const std::vector<EntityExtent> &extents, const std::vector<bool> &held,
                                 const Box2 &paperBox, double scale)
{
    std::vector<Entity *> result;
    for (size_t i = 0; i < entities.size(); ++i) {
        if (!held[i] || extents[i].isNothing())
            continue;
        if (!extents[i].isKnown() || extents[i].paperBox(scale).intersects(paperBox))
            result.push_back(entities[i].get());
    }
    return result;
}

// Thousands of entries of mixed sizes and reaches, so that the grid is
// rebuilt on the way up and on the way down; every query answers exactly
// what a scan of all entries answers.
TEST(EntityIndex, AnswersAsAFullScanWhileGrowingAndShrinking)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> position(-500.0, 500.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int n = 3000;
    std::vector<std::unique_ptr<NoEntity>> entities;
    std::vector<EntityExtent> extents;
    std::vector<bool> held(n, false);
    EntityIndex index;
    for (int i = 0; i < n; ++i) {
        entities.push_back(std::make_unique<NoEntity>());
        const double x = position(random);
        const double y = position(random);
        // Points, short and long boxes; reaches from none to 5 cm of paper.
        const double size = i % 3 == 0 ? 0.0 : (i % 3 == 1 ? 5.0 * unit(random) : 300.0 * unit(random));
        const double reach = i % 4 == 0 ? 0.0 : 0.05 * unit(random) * unit(random);
        if (i % 500 == 7)
            extents.push_back(EntityExtent::unknown());
        else if (i % 500 == 9)
            extents.push_back(EntityExtent(Box2(), 0.0));
        else
            extents.push_back(EntityExtent(Box2(x, x + size, y, y + size * unit(random)), reach));
        index.insert(entities.back().get(), extents.back(), quint64(i));
        held[i] = true;
    }
    EXPECT_EQ(index.count(), n);

    auto check = [&](const char *phase) {
        for (const double scale : {0.001, 0.0001, -0.002}) {
            for (int q = 0; q < 20; ++q) {
                const double x = position(random) * std::abs(scale);
                const double y = position(random) * std::abs(scale);
                const double w = unit(random) * 0.2 * std::abs(scale) * 100;
                const Box2 query(x, x + w, y, y + w);
                EXPECT_EQ(index.meeting(query, scale), bruteForce(entities, extents, held, query, scale))
                    << phase << " scale " << scale << " query " << q;
            }
        }
    };
    check("grown");

    // Down to a few: the grid is rebuilt for the sparser set.
    for (int i = 0; i < n; ++i) {
        if (i % 10 != 0) {
            EXPECT_TRUE(index.remove(entities[i].get()));
            held[i] = false;
        }
    }
    EXPECT_FALSE(index.remove(entities[1].get()));
    EXPECT_EQ(index.count(), n / 10);
    check("shrunk");

    // Replacing an entry moves it.
    EntityExtent old;
    const Box2 far(10000, 10001, 10000, 10001);
    index.insert(entities[0].get(), EntityExtent(far, 0.0), 0);
    extents[0] = EntityExtent(far, 0.0);
    EXPECT_TRUE(index.remove(entities[0].get(), &old));
    EXPECT_EQ(old.box(), far);
    held[0] = false;
    check("replaced");
}

} // namespace

namespace {

// Extents are kept in single precision; far from the origin that is coarse,
// so rounding must only ever widen them, and what single precision cannot
// hold at all counts as painting anywhere.
TEST(EntityIndex, KeepsFarAndHugeExtentsFindable)
{
    NoEntity far;
    NoEntity huge;
    NoEntity elsewhere;
    const Box2 farBox(5000000.3, 5000000.30001, -3000000.7, -3000000.69999);
    EntityIndex index;
    index.insert(&far, EntityExtent(farBox, 0.0), 1);
    index.insert(&huge, EntityExtent(Box2(1e300, 2e300, 0.0, 1.0), 0.0), 2);
    index.insert(&elsewhere, EntityExtent(Box2(0.0, 1.0, 0.0, 1.0), 0.0), 3);

    const double scale = 0.01;
    const Box2 tight = EntityExtent(farBox, 0.0).paperBox(scale);
    const std::vector<Entity *> found = index.meeting(tight, scale);
    EXPECT_EQ(found, (std::vector<Entity *>{&far, &huge}));

    EntityExtent indexed;
    ASSERT_TRUE(index.remove(&far, &indexed));
    const Box2 kept = indexed.box();
    EXPECT_TRUE(kept.minX() <= farBox.minX() && kept.maxX() >= farBox.maxX()
                && kept.minY() <= farBox.minY() && kept.maxY() >= farBox.maxY())
        << "rounding narrowed the extent";
    EXPECT_EQ(index.meeting(tight, scale), (std::vector<Entity *>{&huge}));
}

} // namespace
