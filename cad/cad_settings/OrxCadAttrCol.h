#pragma once

#include "OrxAttrsInterface.h"
#include "OrxCadAttr.h"
#include "OrxColor.h"

#include <QByteArray>

namespace Orx {

// The current drawing attributes: what a new object takes when a command
// creates it, and what the set-symbology command applies or captures.
class CadAttrCol : public AttrsInterface
{
public:
    // The program's record; on first use every attribute gets its default
    // and is marked set.
    static CadAttrCol *instance();

    // Every attribute unset (with a zero value).
    CadAttrCol() = default;

    // Every attribute to its default, every flag set.
    void reset();

    // The attribute of that kind; a number outside the kinds gives color.
    CadAttrBase *attr(CadAttrType type);

    // One attribute per set attribute, in the order held below; keys are
    // the same in both directions.
    AttrCol saveAttrs() const override;
    // Clears the flags of every kind but color3, then sets each attribute
    // whose key is present with a value of the right form.
    void loadAttrs(const AttrCol &attrs) override;

    CadAttr<Color, CadAttrType::color> color_;
    CadAttr<double, CadAttrType::width> width_;
    CadAttr<QByteArray, CadAttrType::style> style_;
    CadAttr<double, CadAttrType::size> size_;
    CadAttr<bool, CadAttrType::metric> metric_;
    CadAttr<bool, CadAttrType::colorUse> colorUse_;
    CadAttr<Color, CadAttrType::color2> color2_;
    CadAttr<Color, CadAttrType::color3> color3_;
    CadAttr<bool, CadAttrType::color2Use> color2Use_;
    CadAttr<double, CadAttrType::transp> transp_;
    CadAttr<QByteArray, CadAttrType::symbol> symbol_;
    CadAttr<QByteArray, CadAttrType::symbolBeg> symbolBeg_;
    CadAttr<QByteArray, CadAttrType::symbolEnd> symbolEnd_;
    CadAttr<bool, CadAttrType::bold> bold_;
};

} // namespace Orx
