#include "KcObjectRegistry.h"

#include "KcObject.h"

#include <QtGlobal>

#include <limits>

KcObjectRegistry &KcObjectRegistry::instance()
{
    static KcObjectRegistry *registry = new KcObjectRegistry;
    return *registry;
}

KcObject *KcObjectRegistry::find(int number) const
{
    const auto it = numbers_.find(number);
    return it == numbers_.end() ? nullptr : it->second;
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
    numbers_.emplace(number, object);
    return number;
}

void KcObjectRegistry::remove(KcObject *object)
{
    numbers_.erase(object->number_);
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
