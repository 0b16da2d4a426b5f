#pragma once

#include "OrxList.h"

namespace Orx {

class WidgetInteract;

// A list of interactive views (not owned); a view that goes away leaves it.
class WidgetInteractCol : public List<WidgetInteract>
{
public:
    static WidgetInteractCol &instance();

private:
    WidgetInteractCol() = default;
};

} // namespace Orx
