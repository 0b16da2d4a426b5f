/*
 * Holds the basic accepting filter, the selection filter and the combining collection. A
 * collection asks each of its filters in turn and stops as soon as the answer is known.
 */
#include "OrxFilter.h"

#include "OrxGObject.h"

namespace Orx {

Filter::~Filter() = default;

bool Filter::accepts(const GObject *) const
{
    return true;
}

QByteArray Filter::name() const
{
    return QByteArrayLiteral("BASIC FILTER");
}

bool FilterSelection::accepts(const GObject *object) const
{
    return object && object->selected_;
}

QByteArray FilterSelection::name() const
{
    return QByteArrayLiteral("FILTERS SELECTED OBJECT");
}

FilterCol::FilterCol(int mode, int reserve) : mode_(mode)
{
    if (reserve > 0)
        filters_.reserve(reserve);
}

bool FilterCol::accepts(const GObject *object) const
{
    // In any-mode the first accepting filter decides, and with no filters the answer is false.
    if (mode_ == any) {
        for (const Filter *filter : filters_) {
            if (filter && filter->accepts(object))
                return true;
        }
        return false;
    }
    // Null entries are skipped in both modes, so a collection of only nulls accepts everything in
    // all-mode.
    for (const Filter *filter : filters_) {
        if (filter && !filter->accepts(object))
            return false;
    }
    return true;
}

QByteArray FilterCol::name() const
{
    return QByteArrayLiteral("FILTER COLLLECTION");
}

} // namespace Orx
