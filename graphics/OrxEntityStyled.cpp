/*
 * Holds an entity's style and deletes it with the entity when owned; a null style never counts as
 * owned.
 */
#include "OrxEntityStyled.h"

#include "OrxStyle.h"

namespace Orx {

EntityStyled::EntityStyled(Style *style, bool ownsStyle, const StyleChange *styleChange)
    : Entity(styleChange), style_(style), ownsStyle_(style && ownsStyle)
{
}

EntityStyled::~EntityStyled()
{
    if (ownsStyle_)
        delete style_;
}

} // namespace Orx
