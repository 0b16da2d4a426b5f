/*
 * Exercises the object registry through two trivial KcObject subclasses. Each construction takes
 * the next number from one counter. That holds for either subclass and for a copy. The registry
 * maps live numbers, and names registered on objects, back to those objects until they are
 * destroyed. All tests share the singleton, so expectations are taken relative to counter() read
 * at the start rather than as absolute numbers.
 */
#include "KcObject.h"
#include "KcObjectRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Thing : KcObject {};
// Carries a field so that a kind with a different layout is seen to draw from the same counter as
// Thing.
struct OtherThing : KcObject { int payload = 7; };

KcObjectRegistry &registry() { return KcObjectRegistry::instance(); }

TEST(KcObject, NumbersAreSharedAcrossKindsAndConsecutive)
{
    // counter() holds the last number issued: if it reads 41 here, a, b and c get 42, 43 and 44.
    const int before = registry().counter();
    Thing a;
    OtherThing b;
    Thing c;
    EXPECT_EQ(a.number(), before + 1);
    EXPECT_EQ(b.number(), before + 2);
    EXPECT_EQ(c.number(), before + 3);
    EXPECT_EQ(a.state(), 0);
    EXPECT_EQ(registry().find(b.number()), &b);
}

TEST(KcObject, DestroyedNumberIsGoneAndNeverReused)
{
    auto object = std::make_unique<Thing>();
    const int number = object->number();
    EXPECT_EQ(registry().find(number), object.get());
    object.reset();
    EXPECT_EQ(registry().find(number), nullptr);

    Thing next;
    EXPECT_GT(next.number(), number);
    EXPECT_EQ(registry().find(number), nullptr);
}

TEST(KcObject, SurvivorsStayFoundWhileOthersComeAndGo)
{
    // Enough removals, in no simple order, to make the registry compact.
    std::vector<std::unique_ptr<Thing>> things;
    for (int i = 0; i < 1000; ++i)
        things.push_back(std::make_unique<Thing>());
    std::vector<int> numbers;
    for (const auto &thing : things)
        numbers.push_back(thing->number());
    for (int round = 0; round < 3; ++round) {
        // Round 0 clears every second slot from 0, round 1 every third from 2 and round 2 every
        // fourth from 4; resetting an already empty slot does nothing. Each round then adds one
        // object whose number must also resolve.
        for (std::size_t i = (round * 7) % 5; i < things.size(); i += 2 + round)
            things[i].reset();
        things.push_back(std::make_unique<Thing>());
        numbers.push_back(things.back()->number());
    }
    // For cleared slots get() is null, so this also checks that every removed number is gone.
    for (std::size_t i = 0; i < things.size(); ++i)
        EXPECT_EQ(registry().find(numbers[i]), things[i].get()) << i;
}

TEST(KcObject, WalkInNumberOrderVisitsExactlyTheLive)
{
    // A gap of whole pages, scattered removals and a range ending mid-way.
    std::vector<std::unique_ptr<Thing>> things;
    for (int i = 0; i < 3000; ++i)
        things.push_back(std::make_unique<Thing>());
    for (std::size_t i = 0; i < things.size(); ++i) {
        if ((i > 700 && i < 2200) || i % 7 == 3)
            things[i].reset();
    }
    // The 3000 numbers are consecutive and end at counter(), so this is the first of them; last
    // cuts off the final ten, so the range ends inside the live tail.
    const int first = registry().counter() - 2999;
    const int last = registry().counter() - 10;
    std::vector<int> expected;
    for (const auto &thing : things) {
        if (thing && thing->number() <= last)
            expected.push_back(thing->number());
    }
    std::vector<int> walked;
    // nextLive gives the lowest live number in [from, last], or 0 once none is left, so each step
    // restarts just past the previous hit.
    for (int n = registry().nextLive(first, last); n != 0; n = registry().nextLive(n + 1, last))
        walked.push_back(n);
    EXPECT_EQ(walked, expected);
}

TEST(KcObject, CopyIsANewObject)
{
    Thing original;
    original.setState(2);
    auto copy = std::make_unique<Thing>(original);
    EXPECT_NE(copy->number(), original.number());
    EXPECT_EQ(copy->state(), 0);
    EXPECT_EQ(registry().find(copy->number()), copy.get());
    copy.reset();
    // Destroying the copy must not unregister the original.
    EXPECT_EQ(registry().find(original.number()), &original);
}

TEST(KcObject, NameKeepsFirstObjectAndNeverFindsADestroyedOne)
{
    auto first = std::make_unique<Thing>();
    Thing second;
    first->registerName("objects.test.name");
    // The name is already taken by first, so this call does not displace it.
    second.registerName("objects.test.name");
    EXPECT_EQ(registry().findByName("objects.test.name"), first.get());

    first.reset();
    EXPECT_EQ(registry().findByName("objects.test.name"), nullptr);
    second.registerName("objects.test.name");
    EXPECT_EQ(registry().findByName("objects.test.name"), &second);

    EXPECT_EQ(registry().findByName("objects.test.unknown"), nullptr);
    EXPECT_EQ(registry().findByName(nullptr), nullptr);
}

TEST(KcObject, NamesAreCaseSensitive)
{
    Thing object;
    object.registerName("objects.test.Case");
    EXPECT_EQ(registry().findByName("objects.test.Case"), &object);
    EXPECT_EQ(registry().findByName("objects.test.case"), nullptr);
}

} // namespace
