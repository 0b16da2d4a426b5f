/*
 * Keeps live objects in a deque of fixed-size pages indexed by number divided by pageSize and
 * offset by firstPage_, plus a byte-ordered name map. KcObject's constructor calls enter, its
 * destructor calls remove, and registerName calls enterName; find, findByName and nextLive only
 * read. A page is freed when its live count reaches zero, and null pages at either end of the
 * deque are popped, so firstPage_ follows the lowest page still held.
 */
#include "KcObjectRegistry.h"

#include "KcObject.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

KcObjectRegistry &KcObjectRegistry::instance()
{
    static KcObjectRegistry *registry = new KcObjectRegistry;
    return *registry;
}

KcObject **KcObjectRegistry::slot(int number) const
{
    // Page index relative to the first held page; e.g. number 1300 with firstPage_ 2 gives 1300 /
    // 512 = 2, index 0, and slot 1300 % 512 = 276.
    const qint64 index = qint64(number / pageSize) - firstPage_;
    if (number < 0 || index < 0 || index >= qint64(pages_.size()) || !pages_[std::size_t(index)])
        return nullptr;
    return &pages_[std::size_t(index)]->objects[number % pageSize];
}

KcObject *KcObjectRegistry::find(int number) const
{
    KcObject **at = slot(number);
    return at ? *at : nullptr;
}

KcObject *KcObjectRegistry::findByName(const char *name) const
{
    if (!name)
        return nullptr;
    const auto it = names_.find(QByteArray(name));
    return it == names_.end() ? nullptr : it->second;
}

int KcObjectRegistry::nextLive(int from, int last) const
{
    if (pages_.empty())
        return 0;
    // Numbers start at 1; wide, so that the walk may step past the last int.
    qint64 number = std::max({qint64(from), qint64(1), qint64(firstPage_) * pageSize});
    // The end is clamped to the last number of the last held page, so the walk never indexes past
    // pages_.
    const qint64 end = std::min<qint64>(last, (firstPage_ + qint64(pages_.size())) * pageSize - 1);
    while (number <= end) {
        // The page may be null, a gap between held pages; the inner loop then does nothing and the
        // walk jumps to the next page.
        const Page *page = pages_[std::size_t(number / pageSize - firstPage_)].get();
        const qint64 pageEnd = std::min<qint64>(end, (number / pageSize + 1) * pageSize - 1);
        for (; page && number <= pageEnd; ++number) {
            if (page->objects[number % pageSize])
                return int(number);
        }
        number = pageEnd + 1;
    }
    return 0;
}

int KcObjectRegistry::enter(KcObject *object)
{
    Q_ASSERT_X(counter_ < std::numeric_limits<int>::max(), "KcObjectRegistry",
               "object numbers exhausted");
    const int number = ++counter_;
    const int page = number / pageSize;
    // The first page held sets firstPage_; numbers only grow, so a later page is never below it.
    if (pages_.empty())
        firstPage_ = page;
    // Null entries fill any gap up to the new number's page, which is then made below if absent.
    while (firstPage_ + qint64(pages_.size()) <= page)
        pages_.emplace_back();
    std::unique_ptr<Page> &held = pages_[std::size_t(page - firstPage_)];
    if (!held)
        held = std::make_unique<Page>();
    held->objects[number % pageSize] = object;
    ++held->live;
    return number;
}

void KcObjectRegistry::remove(KcObject *object)
{
    // The stored pointer must match before the slot is cleared and the page count lowered.
    KcObject **at = slot(object->number_);
    if (at && *at == object) {
        *at = nullptr;
        std::unique_ptr<Page> &page = pages_[std::size_t(object->number_ / pageSize - firstPage_)];
        // When the page's last object goes the page is freed; trimming nulls at the front advances
        // firstPage_, at the back only shortens the deque.
        if (--page->live == 0) {
            page.reset();
            while (!pages_.empty() && !pages_.front()) {
                pages_.pop_front();
                ++firstPage_;
            }
            while (!pages_.empty() && !pages_.back())
                pages_.pop_back();
        }
    }
    // A destroyed object must never be found by name; the name becomes free.
    if (object->named_) {
        // Every name mapped to this object is erased; the map is keyed by text, so the whole map
        // is scanned.
        for (auto it = names_.begin(); it != names_.end();) {
            if (it->second == object)
                it = names_.erase(it);
            else
                ++it;
        }
    }
}

bool KcObjectRegistry::enterName(const char *name, KcObject *object)
{
    if (!name)
        return false;
    // emplace keeps an existing entry, so a taken name returns false and keeps its first object.
    return names_.emplace(QByteArray(name), object).second;
}
