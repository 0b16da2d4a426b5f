#pragma once

#include "OrxBox2.h"

namespace Orx {

class Display;

// The extent of what the view shows, in drawing coordinates. A view whose
// scene shows one file gets that file's bound as it is; any other view the
// union of the bounds of every loaded open file, widened at both ends of
// each axis by a tenth of (width + height). Empty when nothing has an
// extent, or when the view has no entity pack or scene.
Box2 viewFitBounds(const Display *view);

} // namespace Orx
