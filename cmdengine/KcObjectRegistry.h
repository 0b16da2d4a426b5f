#pragma once

#include <QByteArray>

#include <deque>
#include <map>
#include <memory>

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
    // The smallest number from `from` to `last` of a live object, or 0: a
    // walk over the live objects in number order that skips empty pages.
    int nextLive(int from, int last) const;

private:
    friend class KcObject;

    KcObjectRegistry() = default;
    ~KcObjectRegistry() = default;
    KcObjectRegistry(const KcObjectRegistry &) = delete;
    KcObjectRegistry &operator=(const KcObjectRegistry &) = delete;

    int enter(KcObject *object);
    void remove(KcObject *object);
    bool enterName(const char *name, KcObject *object);

    // Numbers only grow and objects made together mostly go together, so
    // the live objects sit in pages of consecutive numbers: 8 bytes an
    // object and a lookup by index, where a tree or hash would cost several
    // times that for each of hundreds of thousands of entities. A page goes
    // when its last object does.
    static constexpr int pageSize = 512;
    struct Page
    {
        KcObject *objects[pageSize] = {};
        int live = 0;
    };
    KcObject **slot(int number) const;

    int counter_ = 0;
    std::deque<std::unique_ptr<Page>> pages_;
    int firstPage_ = 0;   // the page number of pages_.front()
    std::map<QByteArray, KcObject *> names_;   // byte-wise order
};
