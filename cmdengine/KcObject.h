#pragma once

#include "OrxSmallBlocks.h"

// Base of every long-lived object that needs a number unique for the run:
// entities, displays, scenes, model objects. The number comes from one
// program-wide counter and is never reused; the object can be found by it
// (and by a registered name) through KcObjectRegistry while it lives.
class KcObject : public Orx::SmallBlockObject<KcObject>
{
public:
    KcObject();
    // A copy is a new object: it draws its own number and starts in state 0.
    KcObject(const KcObject &other);
    KcObject &operator=(const KcObject &) { return *this; }
    virtual ~KcObject();

    int number() const { return number_; }

    // Change state of model objects (0 new, 1 changed and waiting,
    // 2 current); other kinds leave it at 0.
    int state() const { return state_; }
    void setState(int state) { state_ = state; }

    // Makes the object findable by `name`. A name that is taken keeps its
    // first object.
    void registerName(const char *name);

private:
    friend class KcObjectRegistry;

    int number_;
    int state_ = 0;
    bool named_ = false;   // whether a name may point here, to clean up
};
