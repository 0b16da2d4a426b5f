#pragma once

#include <QString>
#include <QVector>

namespace Orx {

class AttrBase;
class AttrSTR;
class AttrNUM;

// An ordered list of attributes; a name may occur more than once. The list
// does not delete its attributes (deleteAll does, for a caller that owns
// them).
class AttrCol
{
public:
    void add(AttrBase *attr) { attrs_.append(attr); }
    int count() const { return attrs_.size(); }
    AttrBase *at(int i) const { return (i >= 0 && i < attrs_.size()) ? attrs_.at(i) : nullptr; }

    // The n-th attribute (from 0, in list order) of exactly this name, or null.
    AttrBase *get(const QString &name, int n = 0) const;
    AttrSTR *getAsSTR(const QString &name, int n = 0) const;
    AttrNUM *getAsNUM(const QString &name, int n = 0) const;

    // Drops the pointers; the attributes are untouched.
    void clear() { attrs_.clear(); }
    // Deletes every attribute and empties the list.
    void deleteAll();

private:
    QVector<AttrBase *> attrs_;
};

} // namespace Orx
