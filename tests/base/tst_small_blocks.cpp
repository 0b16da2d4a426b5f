/*
 * Tests a small-block allocator that hands out and takes back raw blocks by size. Blocks must be
 * 8-byte aligned and must never overlap, and a freed block is reused for the next request of its
 * size. SmallBlockObject lets a class hierarchy allocate through it, and each object must be
 * returned under its own size when deleted through the base. SmallBlockAllocator lets standard
 * containers such as std::list allocate their nodes from it.
 */
#include "OrxSmallBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <vector>

namespace {

// A class with derived kinds of other sizes, all in small blocks.
struct Shape : Orx::SmallBlockObject<Shape>
{
    virtual ~Shape() = default;
    int tag = 0;
};

struct BigShape : Shape
{
    char payload[200] = {};
};

struct HugeShape : Shape
{
    char payload[4000] = {};
};

TEST(SmallBlocks, BlocksOfEverySizeKeepTheirContents)
{
    // Blocks of many sizes at once must never overlap: each keeps the
    // pattern written into it while all the others are written too.
    struct Held
    {
        unsigned char *block;
        std::size_t size;
    };
    std::vector<Held> held;
    for (int round = 0; round < 40; ++round) {
        // Sizes step by 7 from 1 to 40 past maxSize, so sizes above maxSize are also requested.
        // Each block is filled with (size + round) & 0xff, so different sizes and rounds write
        // different bytes.
        for (std::size_t size = 1; size <= Orx::SmallBlocks::maxSize + 40; size += 7) {
            auto *block = static_cast<unsigned char *>(Orx::SmallBlocks::allocate(size));
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u) << size;
            std::memset(block, int((size + round) & 0xff), size);
            held.push_back({block, size});
        }
    }
    // Counts the sizes in one round, so a block's position in held gives back its round.
    std::size_t perRound = 0;
    for (std::size_t size = 1; size <= Orx::SmallBlocks::maxSize + 40; size += 7)
        ++perRound;
    for (std::size_t i = 0; i < held.size(); ++i) {
        const int round = int(i / perRound);
        const auto want = static_cast<unsigned char>((held[i].size + round) & 0xff);
        EXPECT_TRUE(std::all_of(held[i].block, held[i].block + held[i].size,
                                [want](unsigned char c) { return c == want; }))
            << "block " << i << " of " << held[i].size << " bytes was overwritten";
    }
    for (const Held &h : held)
        Orx::SmallBlocks::release(h.block, h.size);
}

TEST(SmallBlocks, AFreedBlockServesTheNextOfItsSize)
{
    void *a = Orx::SmallBlocks::allocate(40);
    Orx::SmallBlocks::release(a, 40);
    void *b = Orx::SmallBlocks::allocate(40);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(a, b);
#endif
    Orx::SmallBlocks::release(b, 40);
}

TEST(SmallBlocks, DerivedKindsGoBackWithTheirOwnSize)
{
    // Deleting through the base must give each block back to the list of
    // its real size, or a later block of another size would overlap it.
    std::vector<std::unique_ptr<Shape>> shapes;
    for (int i = 0; i < 300; ++i) {
        switch (i % 3) {
        case 0: shapes.emplace_back(new Shape); break;
        case 1: shapes.emplace_back(new BigShape); break;
        default: shapes.emplace_back(new HugeShape); break;
        }
        shapes.back()->tag = i;
    }
    // Deleting the even tags frees blocks of all three kinds. The 200 new BigShapes can then take
    // freed blocks, and they must not overlap the survivors.
    shapes.erase(std::remove_if(shapes.begin(), shapes.end(),
                                [](const std::unique_ptr<Shape> &s) { return s->tag % 2 == 0; }),
                 shapes.end());
    std::vector<std::unique_ptr<BigShape>> more;
    for (int i = 0; i < 200; ++i) {
        more.emplace_back(new BigShape);
        std::memset(more.back()->payload, 0x5a, sizeof more.back()->payload);
        more.back()->tag = -1;
    }
    for (const auto &s : shapes)
        EXPECT_EQ(s->tag % 2, 1);
    for (const auto &b : more)
        EXPECT_EQ(b->payload[199], 0x5a);
}

TEST(SmallBlocks, ContainerNodes)
{
    // Nodes come from the small-block allocator. Of 0..9999, the 3334 multiples of 3 are removed,
    // then 0 to -99 are pushed at the front.
    std::list<int, Orx::SmallBlockAllocator<int>> list;
    for (int i = 0; i < 10000; ++i)
        list.push_back(i);
    list.remove_if([](int v) { return v % 3 == 0; });
    for (int i = 0; i < 100; ++i)
        list.push_front(-i);
    int sum = 0;
    for (int v : list)
        sum += v;
    int want = 0;
    for (int i = 0; i < 10000; ++i)
        want += i % 3 == 0 ? 0 : i;
    for (int i = 0; i < 100; ++i)
        want -= i;
    EXPECT_EQ(sum, want);
    EXPECT_EQ(list.size(), 10000u - 3334u + 100u);
}

} // namespace
