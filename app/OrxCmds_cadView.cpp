#include "OrxCmds_cadView.h"

#include "KcArgCol.h"
#include "OrxCadSettings.h"
#include "OrxColor.h"
#include "OrxDrawingView.h"
#include "OrxFilter.h"
#include "OrxFilterCadObject.h"
#include "OrxGFile.h"
#include "OrxGFileCol.h"
#include "OrxUpdateLock.h"
#include "OrxWidgetFile.h"

#include <vector>

namespace Orx {

Filter *Cmds_cadView::viewFilter(const KcArgCol &args)
{
    const KcArg *first = args.at(1);
    const QByteArray colour = first ? first->bytes() : QByteArray();
    if (colour == "red")
        return new FilterColor(Color(Color::Named(2)));
    if (colour == "green")
        return new FilterColor(Color(Color::Named(3)));
    if (colour == "blue")
        return new FilterColor(Color(Color::Named(4)));
    return new Filter;
}

int Cmds_cadView::view_new(void *, KcArgCol &args)
{
    WidgetFile *view = createDrawingView(800, 600, viewFilter(args));
    // Closing the window deletes it, and with it its scene, which leaves the
    // object pool: no closed window goes on following every change.
    view->setAttribute(Qt::WA_DeleteOnClose);
    if (args.size() > 1) {
        const KcArg *style = args.getVal("style");
        if (style && style->bytes() == "pixels") {
            // At 4000 pixels per metre one drawing unit is one pixel, the
            // drawing's (0, 0) at the top left corner.
            view->setScale(0.00025);
            view->setOrigin(Point2F(0.0, -600.0));
        }
    }
    view->requestRepaint();
    view->show();
    return 0;
}

int Cmds_cadView::cad_repaint(void *, KcArgCol &)
{
    GFileCol &files = GFileCol::instance();
    std::vector<bool> modified;
    modified.reserve(size_t(files.count()));
    for (int i = 0; i < files.count(); ++i)
        modified.push_back(files.get(i)->modified_);
    {
        UpdateLock lock;
        for (int i = 0; i < files.count(); ++i)
            files.get(i)->refreshObjects();
    }
    // Drawn again is not changed: what a save would write is the same.
    for (int i = 0; i < files.count() && size_t(i) < modified.size(); ++i)
        files.get(i)->modified_ = modified[size_t(i)];
    return 0;
}

int Cmds_cadView::cad_set_nonactive_display(void *context, KcArgCol &args)
{
    CadSettings *settings = CadSettings::instance();
    settings->nonactiveDisplay_ = !settings->nonactiveDisplay_;
    return cad_repaint(context, args);
}

int Cmds_cadView::textbox_change_text(void *, KcArgCol &args)
{
    return args.addError("textbox_change_text does nothing: text boxes are changed with change_text");
}

} // namespace Orx
