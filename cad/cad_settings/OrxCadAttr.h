#pragma once

#include <type_traits>

namespace Orx {

// The kinds of current drawing attributes. The numbers are the ones the
// attribute commands and `CadAttrCol::attr` use.
enum class CadAttrType : int {
    color = 0,
    width = 1,
    style = 2,
    size = 3,
    metric = 4,
    colorUse = 5,
    color2 = 6,
    color2Use = 7,
    transp = 8,
    symbol = 9,
    symbolBeg = 10,
    symbolEnd = 11,
    bold = 12,
    color3 = 13,
};

class CadAttrInterface
{
public:
    virtual ~CadAttrInterface() = default;
};

class CadAttrBase : public CadAttrInterface
{
public:
    // Only an attribute that holds a value is applied to new objects and
    // written out.
    bool set_ = false;
};

template <typename T, CadAttrType N>
class CadAttr : public CadAttrBase
{
public:
    static constexpr CadAttrType kind = N;

    void set(const T &value)
    {
        value_ = value;
        set_ = true;
    }

    // For switches: marks the attribute set and stores the negated value.
    void flip()
    {
        static_assert(std::is_same<T, bool>::value, "flip() is for switch attributes");
        set(!value_);
    }

    T value_{};
};

} // namespace Orx
