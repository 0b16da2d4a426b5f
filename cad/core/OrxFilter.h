#pragma once

#include <QByteArray>
#include <QList>

namespace Orx {

class GObject;

// A predicate on model objects: a collection shows exactly the objects its
// filter accepts, and picking takes one to restrict what a click may pick.
// The plain filter accepts everything, null included.
class Filter
{
public:
    Filter() = default;
    virtual ~Filter();

    virtual bool accepts(const GObject *object) const;
    // A fixed description, for logs only.
    virtual QByteArray name() const;
};

// Exactly the selected objects.
class FilterSelection : public Filter
{
public:
    bool accepts(const GObject *object) const override;
    QByteArray name() const override;
};

// A combination of filters, not owned: the caller fills it after
// construction and keeps the filters alive while it is used. Mode 1 accepts
// what any filter accepts (nothing when empty); every other mode what all of
// them accept (everything when empty). The object, null included, is passed
// on unchanged.
class FilterCol : public Filter
{
public:
    enum Mode { all = 0, any = 1 };

    // reserve: room for that many filters.
    explicit FilterCol(int mode = all, int reserve = 0);

    void append(Filter *filter) { filters_.append(filter); }

    bool accepts(const GObject *object) const override;
    QByteArray name() const override;

    int mode_;
    QList<Filter *> filters_;
};

} // namespace Orx
