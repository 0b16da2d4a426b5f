/*
 * Small requests are served from 32 size classes eight bytes apart, each with a singly linked free
 * list, or else by bumping a pointer through the current chunk. All state sits in one
 * never-destroyed Blocks object behind a mutex, shared by all three functions. release must get
 * the size given to allocate, since that picks the list.
 */
#include "OrxSmallBlocks.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define ORX_SMALL_BLOCKS_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORX_SMALL_BLOCKS_BYPASS 1
#endif
#endif

namespace Orx {

namespace {

constexpr std::size_t granule = 8;
// Class k holds blocks of (k + 1) * 8 bytes.
constexpr std::size_t classes = SmallBlocks::maxSize / granule;
// One huge page.
constexpr std::size_t chunkSize = std::size_t(2) << 20;

struct FreeBlock
{
    FreeBlock *next;
};

struct Blocks
{
    // Blocks are handed out from the GUI thread in practice; the lock keeps
    // a stray other thread from corrupting the lists, at little cost.
    std::mutex lock;
    // A freed block's first bytes hold the link, which the 8-byte minimum leaves room for.
    FreeBlock *free[classes] = {};
    // Both null before the first chunk, so the space test in allocate fails and a chunk is taken.
    char *next = nullptr;
    char *end = nullptr;
    std::size_t reserved = 0;
};

Blocks &blocks()
{
    // Never destroyed: blocks are given back until the very end of the run.
    static Blocks *state = new Blocks;
    return *state;
}

char *newChunk()
{
#if defined(__linux__)
    // Twice the size, so that an aligned huge page fits; the rest goes back.
    void *mapped = mmap(nullptr, 2 * chunkSize, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(mapped);
    // Rounds up to a 2 MiB boundary: a mapping at 3 MiB gives 4 MiB, and the 1 MiB before and
    // after the chunk is unmapped.
    const std::uintptr_t aligned = (start + chunkSize - 1) & ~(std::uintptr_t(chunkSize) - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    const std::uintptr_t tail = aligned + chunkSize;
    const std::uintptr_t mappedEnd = start + 2 * chunkSize;
    if (mappedEnd > tail)
        munmap(reinterpret_cast<void *>(tail), mappedEnd - tail);
#if defined(MADV_HUGEPAGE)
    madvise(reinterpret_cast<void *>(aligned), chunkSize, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<char *>(aligned);
#else
    // Here a plain chunk, with no huge-page alignment or advice.
    return static_cast<char *>(std::malloc(chunkSize));
#endif
}

} // namespace

void *SmallBlocks::allocate(std::size_t size)
{
#if defined(ORX_SMALL_BLOCKS_BYPASS)
    return ::operator new(size);
#else
    if (size == 0 || size > maxSize)
        return ::operator new(size);
    // Size 20 gives index 2 and rounded 24; size 8 gives index 0 and rounded 8.
    const std::size_t index = (size - 1) / granule;
    const std::size_t rounded = (index + 1) * granule;
    Blocks &state = blocks();
    std::lock_guard<std::mutex> guard(state.lock);
    if (FreeBlock *block = state.free[index]) {
        state.free[index] = block->next;
        return block;
    }
    if (std::size_t(state.end - state.next) < rounded) {
        // The rest of the old chunk serves smaller sizes later.
        while (state.next && std::size_t(state.end - state.next) >= granule) {
            const std::size_t left = std::size_t(state.end - state.next);
            const std::size_t piece = left > maxSize ? maxSize : left;
            auto *block = reinterpret_cast<FreeBlock *>(state.next);
            // Tails are multiples of 8, so a 40-byte tail joins class 4; longer tails are cut into
            // 256-byte blocks first.
            block->next = state.free[piece / granule - 1];
            state.free[piece / granule - 1] = block;
            state.next += piece;
        }
        char *chunk = newChunk();
        if (!chunk)
            throw std::bad_alloc();
        state.reserved += chunkSize;
        state.next = chunk;
        state.end = chunk + chunkSize;
    }
    void *block = state.next;
    state.next += rounded;
    return block;
#endif
}

void SmallBlocks::release(void *block, std::size_t size) noexcept
{
#if defined(ORX_SMALL_BLOCKS_BYPASS)
    ::operator delete(block);
#else
    if (!block)
        return;
    if (size == 0 || size > maxSize) {
        ::operator delete(block);
        return;
    }
    // The same mapping as allocate, so the block returns to its own list.
    const std::size_t index = (size - 1) / granule;
    Blocks &state = blocks();
    std::lock_guard<std::mutex> guard(state.lock);
    auto *freed = static_cast<FreeBlock *>(block);
    freed->next = state.free[index];
    state.free[index] = freed;
#endif
}

std::size_t SmallBlocks::reservedBytes()
{
    Blocks &state = blocks();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.reserved;
}

} // namespace Orx
