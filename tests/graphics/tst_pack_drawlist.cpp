// The pack keeps its static layer sorted between draws; every change of the
// layer or of an entity's order must show at the next draw.

#include "OrxCanvas.h"
#include "OrxEntity.h"
#include "OrxEntityPack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orx;

namespace {

class NamedEntity : public Entity
{
public:
    NamedEntity(std::string name, int order, std::vector<std::string> *log)
        : name_(std::move(name)), log_(log)
    {
        drawOrder_ = order;
    }
    void draw(Canvas &) const override { log_->push_back(name_); }

    std::string name_;
    std::vector<std::string> *log_;
};

class PackDrawList : public ::testing::Test
{
protected:
    NamedEntity *add(const std::string &name, int order)
    {
        auto *entity = new NamedEntity(name, order, &log_);
        pack_.add(entity);
        return entity;
    }
    std::vector<std::string> draw()
    {
        log_.clear();
        Canvas canvas(1.0, 1.0);
        pack_.draw(canvas);
        return log_;
    }

    std::vector<std::string> log_;
    EntityPack pack_;
};

using Names = std::vector<std::string>;

TEST_F(PackDrawList, OrderChangedAfterDrawShows)
{
    NamedEntity *a = add("a", 1);
    add("b", 0);
    NamedEntity *c = add("c", 2);
    EXPECT_EQ(draw(), (Names{"b", "a", "c"}));
    // Still sorted by the old orders, but ties now go by list order.
    a->drawOrder_ = 0;
    EXPECT_EQ(draw(), (Names{"a", "b", "c"}));
    c->drawOrder_ = EntityPack::noDrawOrder;
    EXPECT_EQ(draw(), (Names{"a", "b"}));
    c->drawOrder_ = -3;
    EXPECT_EQ(draw(), (Names{"c", "a", "b"}));
}

TEST_F(PackDrawList, LayerChangesAfterDrawShow)
{
    NamedEntity *a = add("a", 0);
    NamedEntity *b = add("b", 0);
    add("c", 0);
    EXPECT_EQ(draw(), (Names{"a", "b", "c"}));
    delete b;
    EXPECT_EQ(draw(), (Names{"a", "c"}));
    // Added again: moves to the end.
    pack_.add(a);
    EXPECT_EQ(draw(), (Names{"c", "a"}));
    pack_.staticLayer_.remove(a);
    add("d", 0);
    EXPECT_EQ(draw(), (Names{"c", "d"}));
    delete a;
    pack_.clear();
    EXPECT_EQ(draw(), Names{});
    add("e", 5);
    EXPECT_EQ(draw(), (Names{"e"}));
}

TEST_F(PackDrawList, UnchangedLayerDrawsTheSame)
{
    for (int i = 0; i < 50; ++i)
        add(std::to_string(i), (i * 7) % 5);
    const Names first = draw();
    ASSERT_EQ(first.size(), 50u);
    EXPECT_EQ(draw(), first);
}

} // namespace
