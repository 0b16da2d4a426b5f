/*
 * Checks an intrusive doubly linked list, whose elements carry their own listPrev_ and listNext_
 * links, against a plain vector of pointers. A random run of appends, erases and indexed gets must
 * always agree with the vector. It also checks that get leaves a cursor at the index it read, that
 * erase resets the cursor to -1, and that append does not move it. Finally it checks that release
 * hands back the whole chain, which takeNext walks and unlinks one element at a time.
 */
#include "OrxLinkedList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The list stores nothing of its own per element; it writes these two links, and erase and
// takeNext set them back to null.
struct Node
{
    Node *listPrev_ = nullptr;
    Node *listNext_ = nullptr;
};

using List = Orx::LinkedList<Node>;

// Compares count, emptiness, both ends, forward iteration and backward iteration. The backward
// walk decrements from end(), so it checks the prev links too. The ASSERT on count stops the
// helper before a size mismatch could make the walks misleading.
void expectSame(const List &list, const std::vector<Node *> &model)
{
    ASSERT_EQ(list.count(), int(model.size()));
    EXPECT_EQ(list.isEmpty(), model.empty());
    EXPECT_EQ(list.first(), model.empty() ? nullptr : model.front());
    EXPECT_EQ(list.last(), model.empty() ? nullptr : model.back());
    EXPECT_EQ(std::vector<Node *>(list.begin(), list.end()), model);
    std::vector<Node *> backwards;
    for (List::const_iterator it = list.end(); it != list.begin();)
        backwards.push_back(*--it);
    // backwards holds the elements last-to-first, so it is read in reverse to line up with the
    // model.
    EXPECT_TRUE(std::equal(backwards.rbegin(), backwards.rend(), model.begin(), model.end()));
}

TEST(LinkedList, FollowsAVectorThroughAppendsErasesAndIndexedWalks)
{
    // Nodes in free are not in the list, so no node is ever appended twice.
    std::vector<Node> nodes(64);
    List list;
    std::vector<Node *> model;
    std::vector<Node *> free;
    for (Node &node : nodes)
        free.push_back(&node);
    std::mt19937 random(5);
    for (int step = 0; step < 3000; ++step) {
        // Outcome 0 appends and 1 erases; 2 and 3 walk. A 0 with no free node, or a 1 on an empty
        // list, also falls through to a walk.
        const unsigned what = random() % 4;
        if (what == 0 && !free.empty()) {
            Node *node = free.back();
            free.pop_back();
            list.append(node);
            model.push_back(node);
        } else if (what == 1 && !model.empty()) {
            const auto at = model.begin() + long(random() % model.size());
            list.erase(*at);
            // Erase must null both links, or the node could not be appended again later.
            EXPECT_EQ((*at)->listPrev_, nullptr);
            EXPECT_EQ((*at)->listNext_, nullptr);
            free.push_back(*at);
            model.erase(at);
            EXPECT_EQ(list.cursorIndex(), -1);
        } else {
            // Ascending, descending and scattered index walks, each going
            // through the cursor, the front or the back.
            const int n = int(model.size());
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(list.get(i), model[std::size_t(i)]);
            for (int i = n - 1; i >= 0; --i)
                ASSERT_EQ(list.get(i), model[std::size_t(i)]);
            for (int k = 0; k < 8 && n > 0; ++k) {
                // Each random get must leave the cursor on the index it returned.
                const int i = int(random() % unsigned(n));
                ASSERT_EQ(list.get(i), model[std::size_t(i)]);
                EXPECT_EQ(list.cursorIndex(), i);
            }
            EXPECT_EQ(list.get(-1), nullptr);
            EXPECT_EQ(list.get(n), nullptr);
        }
        // A full comparison runs on steps 0, 100, up to 2900, and again after the last step.
        if (step % 100 == 0)
            expectSame(list, model);
    }
    expectSame(list, model);
}

TEST(LinkedList, AppendKeepsTheCursorAndReleaseLeadsThroughEveryElement)
{
    std::vector<Node> nodes(5);
    List list;
    for (int i = 0; i < 3; ++i)
        list.append(&nodes[std::size_t(i)]);
    // Sets the cursor to 1; the two appends after it must leave it there.
    EXPECT_EQ(list.get(1), &nodes[1]);
    list.append(&nodes[3]);
    list.append(&nodes[4]);
    EXPECT_EQ(list.cursorIndex(), 1);
    EXPECT_EQ(list.get(2), &nodes[2]);

    // Release empties the list and returns its first element. The chain still hangs off its links
    // until takeNext detaches each element in turn.
    Node *node = list.release();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(list.get(0), nullptr);
    std::vector<Node *> walked;
    while (node) {
        walked.push_back(node);
        node = List::takeNext(node);
        EXPECT_EQ(walked.back()->listPrev_, nullptr);
        EXPECT_EQ(walked.back()->listNext_, nullptr);
    }
    EXPECT_EQ(walked, (std::vector<Node *> {&nodes[0], &nodes[1], &nodes[2], &nodes[3], &nodes[4]}));

    // Released elements may join a list again.
    list.append(&nodes[4]);
    // Appended in this order, so the list must read node 4 then node 0.
    list.append(&nodes[0]);
    expectSame(list, {&nodes[4], &nodes[0]});
}

} // namespace
