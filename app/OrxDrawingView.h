#pragma once

namespace Orx {

class Box2;
class Display;
class Filter;
class Scene;
class WidgetFile;

// A new drawing window: a file view (empty file name, origin (0, 0), scale
// 0.001, white background) of the given pixel size, showing a scene of
// every object that is registered with the object pool and filled from it.
// The scene lives as long as the window and is deleted with it. The window
// is not shown yet.
WidgetFile *createDrawingView(int width, int height);
// The same with a scene of the objects the filter (taken over) accepts.
WidgetFile *createDrawingView(int width, int height, Filter *filter);

// The scene a window of createDrawingView shows, or null.
Scene *drawingViewScene(const WidgetFile *view);

// Fits the view to a drawing's bound after opening: the box widened by a
// tenth of its width plus height at both ends, the origin on its lower-left
// corner (upper-right for a scale not above 0), and the scale at which the
// whole box is shown in both directions. A drawing without extent on an
// axis gets the other axis's extent there (100 when it has none at all),
// so the scale stays finite. A box that is empty on an axis changes nothing.
void fitViewAfterOpening(Display *view, const Box2 &bound);

} // namespace Orx
