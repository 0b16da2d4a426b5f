#pragma once

#include <QByteArray>

#include <map>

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

    int counter_ = 0;
    std::map<int, KcObject *> numbers_;
    std::map<QByteArray, KcObject *> names_;   // byte-wise order
};
