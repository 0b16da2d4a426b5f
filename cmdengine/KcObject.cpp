/*
 * Ties each object's life to the registry: construction draws the next number and enters the
 * object, destruction removes it.
 */
#include "KcObject.h"

#include "KcObjectRegistry.h"

KcObject::KcObject()
    : number_(KcObjectRegistry::instance().enter(this))
{
}

KcObject::KcObject(const KcObject &)
    : KcObject()
{
}

KcObject::~KcObject()
{
    KcObjectRegistry::instance().remove(this);
}

void KcObject::registerName(const char *name)
{
    if (KcObjectRegistry::instance().enterName(name, this))
        named_ = true;
}
