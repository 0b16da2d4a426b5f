#pragma once

#include "OrxList.h"

namespace Orx {

class WidgetFile;

// Every file view, in order of creation (not owned).
class WidgetFileCol : public List<WidgetFile>
{
public:
    static WidgetFileCol &instance();

private:
    WidgetFileCol() = default;
};

} // namespace Orx
