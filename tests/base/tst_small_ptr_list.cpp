/*
 * Checks Orx::SmallPtrList<int> against a std::vector<int *> that mirrors every call, so the
 * vector is the reference for order, size and element access. A seeded random walk drives appends,
 * removals, replacements, searches and reserves, and expectSame compares the two after each step.
 * A second test copies and assigns lists of every size from zero to five, then changes the source
 * and a copy to show the lists share no storage.
 */
#include "OrxSmallPtrList.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using List = Orx::SmallPtrList<int>;

// The size is checked with ASSERT first, which returns from the helper on a mismatch, so the
// iterator range and the at() calls never run against a list of the wrong length.
void expectSame(const List &list, const std::vector<int *> &model)
{
    ASSERT_EQ(list.size(), int(model.size()));
    EXPECT_EQ(list.isEmpty(), model.empty());
    EXPECT_EQ(std::vector<int *>(list.begin(), list.end()), model);
    for (int i = 0; i < int(model.size()); ++i)
        EXPECT_EQ(list.at(i), model[std::size_t(i)]);
}

TEST(SmallPtrList, FollowsAVectorThroughEveryOperation)
{
    // Sizes wander around the point where the entries move between the
    // object and a block, in both directions, many times.
    int values[16];
    List list;
    std::vector<int *> model;
    // The fixed seed 11 makes the 4000 steps the same on every run, so a failure reproduces.
    std::mt19937 random(11);
    for (int step = 0; step < 4000; ++step) {
        // There are only 16 distinct addresses, so duplicates are common and indexOf and removeOne
        // must pick the same first match that std::find picks in the model.
        int *value = &values[random() % 16];
        const int n = int(model.size());
        // Cases 0 to 2 make append three times as likely as each other operation, so with the cap
        // of 6 the size keeps climbing back after removals.
        switch (random() % 7) {
        case 0:
        case 1:
        case 2:
            if (n < 6) {
                list.append(value);
                model.push_back(value);
            }
            break;
        case 3:
            if (n > 0) {
                // The index is drawn from 0..n-1, and the n > 0 guard keeps the modulo from
                // dividing by zero.
                const int i = int(random() % unsigned(n));
                EXPECT_EQ(list.takeAt(i), model[std::size_t(i)]);
                model.erase(model.begin() + i);
            }
            break;
        case 4:
            if (n > 0) {
                const int i = int(random() % unsigned(n));
                list.replace(i, value);
                model[std::size_t(i)] = value;
            }
            break;
        case 5: {
            const auto it = std::find(model.begin(), model.end(), value);
            EXPECT_EQ(list.indexOf(value), it == model.end() ? -1 : int(it - model.begin()));
            EXPECT_EQ(list.removeOne(value), it != model.end());
            if (it != model.end())
                model.erase(it);
            break;
        }
        case 6:
            // Requests of 0 to 7 come at any size, including below the current size, and must
            // leave the contents unchanged.
            list.reserve(int(random() % 8));
            break;
        }
        expectSame(list, model);
    }
    list.clear();
    expectSame(list, {});
}

TEST(SmallPtrList, CopiesAreIndependentAtEverySize)
{
    int values[5];
    for (int n = 0; n <= 5; ++n) {
        List list;
        std::vector<int *> model;
        for (int i = 0; i < n; ++i) {
            list.append(&values[i]);
            model.push_back(&values[i]);
        }
        // Construction and assignment over a non-empty list are both tested, and clearing the
        // source afterwards shows that neither copy depends on it.
        List copy(list);
        List assigned;
        assigned.append(&values[4]);
        assigned = list;
        list.clear();
        expectSame(copy, model);
        expectSame(assigned, model);
        if (n > 0) {
            // Removing from one copy must leave the other copy unchanged.
            copy.removeAt(0);
            expectSame(assigned, model);
        }
    }
}

} // namespace
