#pragma once

#include "OrxEntity.h"

namespace Orx {

class Style;

// An entity that takes its look from a style's features.
class EntityStyled : public Entity
{
public:
    // The style is owned (deleted with the entity) when ownsStyle is set.
    EntityStyled(Style *style, bool ownsStyle, const StyleChange *styleChange);
    ~EntityStyled() override;

    Style *style_;
    bool ownsStyle_;
};

} // namespace Orx
