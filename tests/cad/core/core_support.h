#pragma once

#include "OrxColor.h"
#include "OrxEntityLinear.h"
#include "OrxEntityList.h"
#include "OrxFilter.h"
#include "OrxGObject.h"
#include "OrxGObjectPool.h"
#include "OrxScene.h"

#include <gtest/gtest.h>

namespace coretest {

// A model object that draws one line and answers the hit test it is told.
class TestObject : public Orx::GObject
{
public:
    explicit TestObject(Membership membership = InPool) : GObject(membership) {}

    void display(Orx::EntityList &list, Orx::Scene *) const override
    {
        ++displayCount;
        list.add(new Orx::EntityLine(a, b, Orx::Color(Orx::Color::black), 0.5));
    }
    int isTouched(const Orx::Canvas &, const QPointF &) const override { return touched; }

    mutable int displayCount = 0;
    int touched = 0;
    int tag = 0;
    QPointF a {0, 0};
    QPointF b {10, 0};
};

// Accepts TestObjects of one tag.
class TagFilter : public Orx::Filter
{
public:
    explicit TagFilter(int tag) : tag_(tag) {}
    bool accepts(const Orx::GObject *object) const override
    {
        const auto *t = dynamic_cast<const TestObject *>(object);
        return t && t->tag == tag_;
    }

private:
    int tag_;
};

// Counts how often the pool asks it to redisplay.
class CountingScene : public Orx::Scene
{
public:
    explicit CountingScene(Orx::Filter *filter = nullptr) : Scene(filter) {}
    void redisplay() override
    {
        ++redisplays;
        Scene::redisplay();
    }
    int redisplays = 0;
};

// Every test starts from an idle pool.
class PoolTest : public ::testing::Test
{
protected:
    void SetUp() override { pool().resetForTests(); }
    void TearDown() override { pool().resetForTests(); }
    static Orx::GObjectPool &pool() { return Orx::GObjectPool::instance(); }
};

} // namespace coretest
