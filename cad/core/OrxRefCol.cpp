#include "OrxRefCol.h"

#include "OrxFilter.h"
#include "OrxGObject.h"
#include "OrxGObjectPool.h"
#include "OrxRef.h"

namespace Orx {

Ref *RefList::get(int i) const
{
    if (i < 0 || i >= count())
        return nullptr;
    if (i == 0) {
        cursor_ = nodes_.begin();
    } else if (cursorIndex_ >= 0 && i == cursorIndex_ + 1) {
        ++cursor_;
    } else if (cursorIndex_ >= 0 && i == cursorIndex_ - 1) {
        --cursor_;
    } else if (i != cursorIndex_) {
        // From whichever end is nearer.
        if (i < count() / 2) {
            cursor_ = std::next(nodes_.begin(), i);
        } else {
            cursor_ = std::prev(nodes_.end(), count() - i);
        }
    }
    cursorIndex_ = i;
    return *cursor_;
}

bool RefList::contains(const Ref *ref) const
{
    for (const Ref *r : nodes_) {
        if (r == ref)
            return true;
    }
    return false;
}

RefList::Nodes::iterator RefList::append(Ref *ref)
{
    nodes_.push_back(ref);   // the cursor stays valid
    return std::prev(nodes_.end());
}

void RefList::erase(Nodes::iterator node)
{
    nodes_.erase(node);
    invalidate();
}

RefCol::RefCol(Filter *filter) : filter_(filter)
{
}

RefCol::~RefCol()
{
    delete watcher_;
    watcher_ = nullptr;
    deleteRefs();
    delete filter_;
}

void RefCol::deleteRefs()
{
    GObjectPool::instance().removeRefCol(this);
    RefList::Nodes nodes;
    nodes.swap(refs_.nodes_);
    refs_.invalidate();
    for (Ref *ref : nodes) {
        ref->owner_ = nullptr;
        delete ref;
    }
}

bool RefCol::add(GObject *object)
{
    if (!object || !accepts(object))
        return false;
    return addRef(object);
}

void RefCol::refill()
{
    GObjectPool::IdOrder objects;
    while (GObject *object = objects.next())
        add(object);
    modified_ = true;
}

void RefCol::redisplay()
{
}

bool RefCol::accepts(const GObject *object) const
{
    return !filter_ || filter_->accepts(object);
}

bool RefCol::addRef(GObject *object)
{
    if (!object || !object->isInPool())
        return false;
    if (object->refIn(this))
        return true;
    Ref *ref = new Ref(object);
    ref->owner_ = this;
    ref->node_ = refs_.append(ref);
    modified_ = true;
    if (watcher_)
        watcher_->refAdded(ref);
    return true;
}

void RefCol::removeRef(Ref *ref)
{
    if (ref && ref->owner_ == this) {
        if (watcher_)
            watcher_->refRemoved(ref);
        refs_.erase(ref->node_);
        ref->node_ = RefList::Nodes::iterator();
        ref->owner_ = nullptr;
    }
    refs_.invalidate();
    modified_ = true;
}

void RefCol::update(GObject *object)
{
    if (!object)
        return;
    if (accepts(object)) {
        addRef(object);
        return;
    }
    const GObject::RefLinks refs = object->refs();
    for (Ref *ref : refs) {
        if (ref->owner() == this)
            delete ref;
    }
}

GObject *RefCol::object(int i) const
{
    Ref *r = refs_.get(i);
    return r ? r->object() : nullptr;
}

void RefCol::setWatcher(RefColWatcher *watcher)
{
    if (watcher == watcher_)
        return;
    delete watcher_;
    watcher_ = watcher;
}

void RefCol::refRegenerated(Ref *ref)
{
    if (watcher_)
        watcher_->refRegenerated(ref);
}

} // namespace Orx
