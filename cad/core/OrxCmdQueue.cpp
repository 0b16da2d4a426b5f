#include "OrxCmdQueue.h"

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcExecute.h"
#include "OrxCadSettings.h"
#include "OrxCmd_pan.h"
#include "OrxCmd_void.h"
#include "OrxDisplayCol.h"
#include "OrxEntityPack.h"
#include "OrxStoredNumber.h"

#include <QList>

#include <cmath>

namespace Orx {

namespace {

int voidCmd(void *, KcArgCol &)
{
    return 0;
}

} // namespace

CmdQueue *cmdQueue = new CmdQueue;

CmdQueue::CmdQueue()
    : stack_(this), tentative_(new TentativeImplementation)
{
    CadSettings::instance()->bindGrid(&grid_);
    registerCommands();
    push(new Cmd_void, false);
}

CmdQueue::~CmdQueue()
{
    // The settings go back to the program's queue (or keep the value
    // themselves when this was it).
    CadSettings::instance()->bindGrid(cmdQueue && cmdQueue != this ? &cmdQueue->grid_ : nullptr);
}

void CmdQueue::registerCommands()
{
    KcCmdEngine *engine = KcCmdEngine::instance();
    KcArgCol probe;
    probe.add("voidcmd");
    if (!engine->findCmd(probe))
        engine->registerCmd("voidcmd", voidCmd, "cad", "does nothing; refreshes the panels");
}

int CmdQueue::processLine(const QString &line)
{
    if (line == QLatin1String("#")) {
        textMode_ = textMode_ ? 0 : 1;
        kcExecute("voidcmd");
        return 1;
    }
    return processKey(line);
}

int CmdQueue::processKey(const QString &line)
{
    if (!textMode_)
        return 0;
    CmdRun run(active());
    run.cmd()->enterText(line);
    return 1;
}

Cmd *CmdQueue::active()
{
    if (stack_.count() == 0)
        push(new Cmd_pan, false);
    return stack_.last();
}

void CmdQueue::push(Cmd *cmd, bool temporary)
{
    if (!cmd)
        return;
    // A command already on the stack is not ended by its own push.
    stack_.remove(cmd);
    if (!temporary && stack_.count() > 0) {
        while (stack_.count() > 0)
            stack_.get(0)->finish();
        // Only commands draw on the overlays, so what they leave there
        // (a preview line, a print outline) went with them.
        clearOverlays();
    }
    stack_.add(cmd);
    cmd->temporary_ = temporary;
}

void CmdQueue::clearOverlays()
{
    DisplayCol &displays = DisplayCol::instance();
    QList<EntityPack *> cleared;
    for (int i = 0; i < displays.count(); ++i) {
        EntityPack *pack = displays.get(i)->pack();
        if (!pack || cleared.contains(pack))
            continue;
        cleared.append(pack);
        if (pack->dynamicLayer_.count() == 0)
            continue;
        pack->clearDynamic();
        pack->updateDynamic();
    }
}

QString CmdQueue::clickText(const Point3 &point)
{
    QString text = QStringLiteral("xy");
    for (double v : {point.x(), point.y(), point.z()})
        text += QStringLiteral(" \"") + storedNumberText(v) + QLatin1Char('"');
    return text;
}

void CmdQueue::click(const Point3 &point, WidgetInteract *, ClickMode mode)
{
    lastClick_ = point;
    Point3 p = point;
    bool tookMarker = false;
    if (mode == ClickMode::Snap) {
        if (tentative_->isShown()) {
            p = tentative_->take();
            tookMarker = true;
        } else if (grid_ > 0) {
            const QPointF r = roundToGrid(p.toPointF());
            p = Point3(r.x(), r.y(), 0.0);
        }
    }

    const bool outer = clickTookMarker_;
    clickTookMarker_ = tookMarker;
    kcExecute(clickText(p));
    clickTookMarker_ = outer;

    // After the command handled the point, so that a taken point made while
    // it did still sees the snapped vertex. An exact click leaves a shown
    // marker and its vertex for the next real click.
    if (mode == ClickMode::Snap)
        tentative_->resetTaken();
}

QPointF CmdQueue::roundToGrid(const QPointF &point) const
{
    if (!(grid_ > 0) || !std::isfinite(grid_))
        return point;
    auto round = [this](double c) {
        const double r = std::round(c / grid_) * grid_;
        return std::isfinite(r) ? r : c;
    };
    return QPointF(round(point.x()), round(point.y()));
}

void CmdQueue::enterPoint(const Point3 &point, Display *view)
{
    {
        CmdRun run(active());
        run.cmd()->enterPoint(point.toPointF(), view);
    }
    {
        CmdRun run(active());
        run.cmd()->enterPoint3d(point, view);
    }
    lastPoint_ = point;
}

void CmdQueue::enterMove(const QPointF &point, Display *view)
{
    CmdRun run(active());
    run.cmd()->enterMove(point, view);
}

void CmdQueue::enterReset(Display *view)
{
    if (tentative_->isShown()) {
        tentative_->take();
        return;
    }
    {
        CmdRun run(active());
        run.cmd()->enterReset(view);
    }
    kcExecute("voidcmd");
}

void CmdQueue::showTentative(const QPointF &point, Display *view, double range)
{
    tentative_->tentative(point, view, range);
}

void CmdQueue::setTentative(TentativeImplementation *engine)
{
    tentative_.reset(engine ? engine : new TentativeImplementation);
}

} // namespace Orx
