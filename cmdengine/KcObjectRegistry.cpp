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

std::vector<KcObjectRegistry::Slot>::const_iterator KcObjectRegistry::slotOf(int number) const
{
    const auto it = std::lower_bound(numbers_.cbegin(), numbers_.cend(), number,
                                     [](const Slot &slot, int n) { return slot.number < n; });
    return it != numbers_.cend() && it->number == number ? it : numbers_.cend();
}

KcObject *KcObjectRegistry::find(int number) const
{
    const auto it = slotOf(number);
    return it == numbers_.cend() ? nullptr : it->object;
}

KcObject *KcObjectRegistry::findByName(const char *name) const
{
    if (!name)
        return nullptr;
    const auto it = names_.find(QByteArray(name));
    return it == names_.end() ? nullptr : it->second;
}

int KcObjectRegistry::enter(KcObject *object)
{
    Q_ASSERT_X(counter_ < std::numeric_limits<int>::max(), "KcObjectRegistry",
               "object numbers exhausted");
    const int number = ++counter_;
    numbers_.push_back({number, object});
    return number;
}

void KcObjectRegistry::remove(KcObject *object)
{
    const auto found = slotOf(object->number_);
    if (found != numbers_.cend() && found->object == object) {
        numbers_[std::size_t(found - numbers_.cbegin())].object = nullptr;
        ++deadSlots_;
        // Objects often go in the reverse order of their making.
        while (!numbers_.empty() && !numbers_.back().object) {
            numbers_.pop_back();
            --deadSlots_;
        }
        if (deadSlots_ > 64 && deadSlots_ * 2 > numbers_.size()) {
            numbers_.erase(std::remove_if(numbers_.begin(), numbers_.end(),
                                          [](const Slot &slot) { return !slot.object; }),
                           numbers_.end());
            deadSlots_ = 0;
        }
    }
    // A destroyed object must never be found by name; the name becomes free.
    if (object->named_) {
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
    return names_.emplace(QByteArray(name), object).second;
}
