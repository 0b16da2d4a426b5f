#pragma once

namespace Orx {

class GObject;
class ObjectDisplable;

// A reference to a drawing object that notices its deletion: it keeps the
// object's program-wide number (never given out twice) and looks the object
// up on each use. Commands keep these across clicks, so that closing or
// unloading a file, or another command deleting the object, leaves them
// holding nothing instead of a dangling pointer.
class WeakObject
{
public:
    WeakObject() = default;
    explicit WeakObject(const GObject *object) { reset(object); }

    // Refers to the object (null: to nothing).
    void reset(const GObject *object = nullptr);

    // The object while it lives and belongs to a file; null otherwise.
    ObjectDisplable *get() const;
    // get() as that kind, or null.
    template <typename T>
    T *as() const
    {
        return dynamic_cast<T *>(get());
    }

    // Whether it refers to this object (which may be gone meanwhile: the
    // number is compared, the object is not touched).
    bool refersTo(const GObject *object) const;
    bool isSet() const { return number_ != 0; }

private:
    int number_ = 0;
};

} // namespace Orx
