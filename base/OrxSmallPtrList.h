#pragma once

#include "OrxAssert.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace Orx {

// An ordered list of non-null pointers that holds up to two of them in the
// object itself. Model objects hold such lists by the hundred thousand and
// almost all hold one or two entries, where a heap array would cost a block
// of several times the object's share for each.
//
// Up to two entries sit in slots_, unused slots null. More go to a heap
// block; then slots_[0] is null and slots_[1] holds the block. The block goes
// again once two entries or fewer are left.
template <class T>
class SmallPtrList
{
public:
    using const_iterator = T *const *;

    SmallPtrList() = default;
    SmallPtrList(const SmallPtrList &other) { assign(other); }
    SmallPtrList &operator=(const SmallPtrList &other)
    {
        if (this != &other) {
            clear();
            assign(other);
        }
        return *this;
    }
    ~SmallPtrList() { clear(); }

    int size() const
    {
        if (Block *b = block())
            return b->size;
        return slots_[0] ? (slots_[1] ? 2 : 1) : 0;
    }
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }

    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }

    T *at(int i) const
    {
        ORX_ASSERT(i >= 0 && i < size());
        return data()[i];
    }
    T *operator[](int i) const { return at(i); }
    T *first() const { return at(0); }

    int indexOf(const T *p) const
    {
        const_iterator it = std::find(begin(), end(), p);
        return it == end() ? -1 : int(it - begin());
    }
    bool contains(const T *p) const { return indexOf(p) >= 0; }

    void append(T *p)
    {
        ORX_ASSERT(p != nullptr);
        Block *b = block();
        if (!b) {
            if (!slots_[0]) {
                slots_[0] = p;
                return;
            }
            if (!slots_[1]) {
                slots_[1] = p;
                return;
            }
            b = grow(4);
        } else if (b->size == b->capacity) {
            b = grow(b->capacity * 2);
        }
        b->items()[b->size++] = p;
    }

    void replace(int i, T *p)
    {
        ORX_ASSERT(p != nullptr && i >= 0 && i < size());
        mutableData()[i] = p;
    }

    T *takeAt(int i)
    {
        const int n = size();
        ORX_ASSERT(i >= 0 && i < n);
        T **items = mutableData();
        T *taken = items[i];
        std::copy(items + i + 1, items + n, items + i);
        items[n - 1] = nullptr;
        if (Block *b = block()) {
            if (--b->size <= 2)
                shrink(b);
        }
        return taken;
    }
    void removeAt(int i) { takeAt(i); }
    bool removeOne(const T *p)
    {
        const int i = indexOf(p);
        if (i < 0)
            return false;
        takeAt(i);
        return true;
    }

    // Room for n entries without a further allocation.
    void reserve(int n)
    {
        Block *b = block();
        const int capacity = b ? b->capacity : 2;
        if (n > capacity)
            grow(n);
    }

    void clear()
    {
        if (Block *b = block())
            ::operator delete(b);
        slots_[0] = slots_[1] = nullptr;
    }

private:
    struct Block
    {
        int size;
        int capacity;
        T **items() { return reinterpret_cast<T **>(this + 1); }
    };
    static_assert(sizeof(Block) % alignof(T *) == 0, "items follow the header");

    Block *block() const
    {
        return slots_[0] == nullptr && slots_[1] != nullptr ? reinterpret_cast<Block *>(slots_[1])
                                                            : nullptr;
    }
    T *const *data() const
    {
        if (Block *b = block())
            return b->items();
        return slots_;
    }
    T **mutableData()
    {
        if (Block *b = block())
            return b->items();
        return slots_;
    }

    // Moves the entries to a block of that capacity (at least their number).
    Block *grow(int capacity)
    {
        const int n = size();
        auto *b = static_cast<Block *>(::operator new(sizeof(Block) + std::size_t(capacity) * sizeof(T *)));
        b->size = n;
        b->capacity = capacity;
        std::copy(data(), data() + n, b->items());
        if (Block *old = block())
            ::operator delete(old);
        slots_[0] = nullptr;
        slots_[1] = reinterpret_cast<T *>(b);
        return b;
    }

    // Back into the slots; b holds two entries or fewer.
    void shrink(Block *b)
    {
        T *kept[2] = {nullptr, nullptr};
        std::copy(b->items(), b->items() + b->size, kept);
        ::operator delete(b);
        slots_[0] = kept[0];
        slots_[1] = kept[1];
    }

    void assign(const SmallPtrList &other)
    {
        reserve(other.size());
        for (T *p : other)
            append(p);
    }

    T *slots_[2] = {nullptr, nullptr};
};

} // namespace Orx
