#pragma once

#include <cstddef>
#include <new>

namespace Orx {

// Memory for the small objects a drawing holds by the hundred thousand
// (objects, their points, references, entities, styles, list nodes). Blocks
// are carved one after the other from large chunks, so a block costs its
// size and nothing more, neighbours share cache lines, and the chunks ask the
// system for huge pages: on some machines faulting in a large heap page by
// page costs more than building what goes into it. A freed block waits on
// the free list of its size for the next one; chunks are kept for the run.
//
// Blocks are aligned to 8 bytes. Sizes above maxSize, and every request
// when the address sanitizer runs (so that it sees each block), go to the
// global operator new.
class SmallBlocks
{
public:
    static constexpr std::size_t maxSize = 256;

    static void *allocate(std::size_t size);
    static void release(void *block, std::size_t size) noexcept;

    // Bytes of chunks taken from the system so far.
    static std::size_t reservedBytes();
};

// The allocator form, for the nodes of standard containers. Single nodes
// come from SmallBlocks; arrays from the global operator new.
template <class T>
struct SmallBlockAllocator
{
    using value_type = T;

    SmallBlockAllocator() = default;
    template <class U>
    SmallBlockAllocator(const SmallBlockAllocator<U> &) noexcept {}

    T *allocate(std::size_t n)
    {
        static_assert(alignof(T) <= 8, "small blocks are aligned to 8 bytes");
        if (n == 1)
            return static_cast<T *>(SmallBlocks::allocate(sizeof(T)));
        return static_cast<T *>(::operator new(n * sizeof(T)));
    }
    void deallocate(T *p, std::size_t n) noexcept
    {
        if (n == 1)
            SmallBlocks::release(p, sizeof(T));
        else
            ::operator delete(p);
    }

    template <class U>
    bool operator==(const SmallBlockAllocator<U> &) const noexcept { return true; }
    template <class U>
    bool operator!=(const SmallBlockAllocator<U> &) const noexcept { return false; }
};

// A base for a class whose objects, and those of the classes derived from
// it, live in small blocks: class T : public SmallBlockObject<T>. A class with
// derived kinds needs a virtual destructor, so that deleting through the base
// gives back the block of the right size.
template <class T>
class SmallBlockObject
{
public:
    static void *operator new(std::size_t size)
    {
        static_assert(alignof(T) <= 8, "small blocks are aligned to 8 bytes");
        return SmallBlocks::allocate(size);
    }
    static void operator delete(void *block, std::size_t size) noexcept { SmallBlocks::release(block, size); }
};

} // namespace Orx
