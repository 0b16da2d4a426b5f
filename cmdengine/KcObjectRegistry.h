#pragma once

#include <QByteArray>

#include <map>
#include <vector>

class KcObject;

// The program-wide directory of live KcObjects, by number and by name.
// GUI thread only.
class KcObjectRegistry
{
public:
    // Made on first use and never destroyed, so objects that outlive static
    // destruction still find it.
    static KcObjectRegistry &instance();

    // The live object with that number, or null.
    KcObject *find(int number) const;
    // The live object registered under `name`, or null.
    KcObject *findByName(const char *name) const;

    // How many numbers were given out so far.
    int counter() const { return counter_; }

private:
    friend class KcObject;

    KcObjectRegistry() = default;
    ~KcObjectRegistry() = default;
    KcObjectRegistry(const KcObjectRegistry &) = delete;
    KcObjectRegistry &operator=(const KcObjectRegistry &) = delete;

    int enter(KcObject *object);
    void remove(KcObject *object);
    bool enterName(const char *name, KcObject *object);

    // Numbers only grow, so appending keeps the live ones sorted: a vector
    // searched by halves costs a fraction of a tree's memory per object,
    // which counts with hundreds of thousands of entities. A removed
    // object leaves a null slot; the slots are compacted when half are
    // null.
    struct Slot
    {
        int number;
        KcObject *object;
    };
    std::vector<Slot>::const_iterator slotOf(int number) const;

    int counter_ = 0;
    std::vector<Slot> numbers_;
    std::size_t deadSlots_ = 0;
    std::map<QByteArray, KcObject *> names_;   // byte-wise order
};
