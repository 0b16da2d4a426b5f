#include "OrxDrawingView.h"

#include "OrxBox2.h"
#include "OrxFilter.h"
#include "OrxGObjectPool.h"
#include "OrxScene.h"
#include "OrxWidgetFile.h"

#include <QObject>

#include <algorithm>
#include <cmath>

namespace Orx {

namespace {

// Deletes the scene of a drawing window with the window. It is a child of
// the window, so it goes while the window's display part still exists: the
// display is detached first, because the scene's pack deletes attached
// displays.
class SceneOwner : public QObject
{
public:
    SceneOwner(WidgetFile *view, Scene *scene) : QObject(view), view_(view), scene_(scene)
    {
        setObjectName(QStringLiteral("drawingViewScene"));
    }
    ~SceneOwner() override
    {
        scene_->pack()->removeDisplay(view_);
        delete scene_;
    }

    Display *view_;
    Scene *scene_;
};

// The minimum extent of a drawing without any extent, as for thumbnails.
constexpr double minimumExtent = 100.0;

} // namespace

WidgetFile *createDrawingView(int width, int height)
{
    return createDrawingView(width, height, new Filter);
}

WidgetFile *createDrawingView(int width, int height, Filter *filter)
{
    auto *view = new WidgetFile(QString(), Point2F(0.0, 0.0), 0.001);
    view->background_ = Color(Color::Named(0));
    view->resize(width, height);
    auto *scene = new Scene(filter);
    GObjectPool::instance().addRefCol(scene);
    scene->pack()->addDisplay(view);
    new SceneOwner(view, scene);
    return view;
}

Scene *drawingViewScene(const WidgetFile *view)
{
    if (!view)
        return nullptr;
    const auto *owner = view->findChild<SceneOwner *>(QStringLiteral("drawingViewScene"),
                                                     Qt::FindDirectChildrenOnly);
    return owner ? owner->scene_ : nullptr;
}

void fitViewAfterOpening(Display *view, const Box2 &bound)
{
    if (!view || bound.isEmpty())
        return;
    double x0 = bound.minX();
    double x1 = bound.maxX();
    double y0 = bound.minY();
    double y1 = bound.maxY();
    const double q = ((x1 - x0) + (y1 - y0)) / 10.0;
    x0 -= q;
    x1 += q;
    y0 -= q;
    y1 += q;

    // An axis without extent takes the other's, centred on its value.
    double extent = std::max(x1 - x0, y1 - y0);
    if (!(extent > 0.0))
        extent = minimumExtent;
    if (!(x1 - x0 > 0.0)) {
        const double c = (x0 + x1) / 2.0;
        x0 = c - extent / 2.0;
        x1 = c + extent / 2.0;
    }
    if (!(y1 - y0 > 0.0)) {
        const double c = (y0 + y1) / 2.0;
        y0 = c - extent / 2.0;
        y1 = c + extent / 2.0;
    }
    if (!std::isfinite(x1 - x0) || !std::isfinite(y1 - y0))
        return;

    view->setOrigin(view->scale() > 0.0 ? Point2F(x0, y0) : Point2F(x1, y1));
    const double s = view->scale();
    const Vector2F size = view->viewSize();
    const double sx = s * size.x() / (x1 - x0);
    const double sy = s * size.y() / (y1 - y0);
    // The smaller factor shows the whole box in both directions.
    view->setScale(std::fabs(sx) < std::fabs(sy) ? sx : sy);
}

} // namespace Orx
