// A control panel of 500 controls (labels, links, buttons, colour buttons,
// tool buttons, edit boxes, rules and spacers, as the builders write them):
// reading its control text into records and layout items, laying it out at
// two widths, building its widgets, and the refresh cycle with the text
// unchanged, which must not rebuild and should cost next to nothing beside
// a rebuild.

#include "bench_support.h"

#include "KcCmdEngine.h"
#include "OrxEasyViewSpacer.h"
#include "OrxEasyViewZml.h"
#include "OrxHtmlTabsRegistry.h"
#include "OrxLayoutFlow.h"
#include "OrxZml.h"
#include "OrxZmlWriter.h"

#include <QApplication>
#include <QSpacerItem>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Orx;

namespace {

constexpr int controlCount = 500;
const char *const panelName = "bench_panel";

// The control text of n controls, ten kinds in turn. `variant` changes one
// caption, so that two variants differ in text but not in structure.
QString panelText(int n, int variant = 0)
{
    ZmlWriter w(true);
    for (int i = 0; i < n; ++i) {
        const QString number = QString::number(i);
        switch (i % 10) {
        case 0:
            w.add(QStringLiteral("TEXT: <b>layer ") + number + QStringLiteral(":</b>;;"));
            break;
        case 1:
            w.add(QStringLiteral("TC;CT;text: "));
            w.addLabel(QStringLiteral("drawing %1 <draft>.zrd").arg(i));
            w.add(QStringLiteral(";"));
            w.addCommand(QStringLiteral("cmd_cad_file_open"), {QStringLiteral("/tmp/drawings/drawing %1.zrd").arg(i)});
            w.add(QStringLiteral(";"));
            break;
        case 2:
            w.add(QStringLiteral("TC;CB;text: "));
            w.addCaption(i == 2 ? QStringLiteral("show %1").arg(variant) : QStringLiteral("show ") + number);
            w.add(QStringLiteral(";cmd: cad_layer_show ") + number + QStringLiteral(";;"));
            break;
        case 3:
            w.add(QStringLiteral("TC;CB;color: ") + QString::number(i % 256) + QStringLiteral(",40,200;"));
            if (i % 20 == 3)
                w.add(QStringLiteral("mark: 1;"));
            w.add(QStringLiteral("cmd: cad_set_color ") + number + QStringLiteral(";;"));
            break;
        case 4:
            w.add(QStringLiteral("TC;CE;width: 120;cmd: cad_layer_rename ") + number
                  + QStringLiteral(" $TEXT;text: "));
            w.addPlain(QStringLiteral("name ") + number);
            w.add(QStringLiteral(";;"));
            break;
        case 5:
            w.add(QStringLiteral("SPACE:;;"));
            break;
        case 6:
            w.add(QStringLiteral("TC;control: buttonex;iconsize: 32;text: "));
            w.addCaption(QStringLiteral("tool ") + number);
            w.add(QStringLiteral(";cmd: cad_tool ") + number + QStringLiteral(";;"));
            break;
        case 7:
            w.add(QStringLiteral("TC;control: hr;;"));
            break;
        case 8:
            w.add(QStringLiteral("TAB:160;;"));
            break;
        default:
            w.add(QStringLiteral("NEWLINE:;;"));
            break;
        }
    }
    return w.text();
}

const QString &text500()
{
    static const QString text = panelText(controlCount);
    return text;
}

void BM_ZmlRecords(benchmark::State &state)
{
    const QString &text = text500();
    int records = 0;
    for (auto _ : state) {
        const QList<ZmlRecord> r = zmlRecords(text);
        records = r.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = records;
    state.counters["text_chars"] = text.size();
    state.SetItemsProcessed(state.iterations() * controlCount);
}

void BM_ZmlRead(benchmark::State &state)
{
    const QString &text = text500();
    int items = 0;
    for (auto _ : state) {
        const QList<ZmlItem> read = zmlRead(text);
        items = read.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = items;
    state.SetItemsProcessed(state.iterations() * controlCount);
}

// The flow layout alone, over fixed-size items: plain spacer items count as
// controls, the panel's spacers as instructions.
void BM_FlowLayoutFixedItems(benchmark::State &state)
{
    LayoutFlow flow(0);
    for (const ZmlItem &item : zmlRead(text500())) {
        if (item.kind == ZmlItem::Spacer)
            flow.addItem(new EasyViewSpacer(item.spacerKind, item.spacerValue));
        else
            flow.addItem(new QSpacerItem(60 + int(item.text.size()) % 80, 24, QSizePolicy::Fixed, QSizePolicy::Fixed));
    }
    const int width = int(state.range(0));
    int height = 0;
    for (auto _ : state) {
        height = flow.doLayout(QRect(0, 0, width, 0), false);
        benchmark::DoNotOptimize(height);
    }
    state.counters["layout_items"] = flow.count();
    state.counters["height_px"] = height;
}

// The panel's own widgets, whose size hints the layout asks for.
void BM_FlowLayoutPanel(benchmark::State &state)
{
    EasyViewZml panel;
    panel.rebuild(text500());
    LayoutFlow *flow = panel.flow();
    const int width = int(state.range(0));
    int height = 0;
    for (auto _ : state) {
        height = flow->doLayout(QRect(0, 0, width, 0), false);
        benchmark::DoNotOptimize(height);
    }
    state.counters["layout_items"] = flow->count();
    state.counters["height_px"] = height;
}

// A rebuild with a changed text: every old control goes (deferred deletion
// included), every new one is made.
void BM_PanelRebuildChanged(benchmark::State &state)
{
    const QString texts[2] = {panelText(controlCount, 1), panelText(controlCount, 2)};
    auto panel = std::make_unique<EasyViewZml>();
    int i = 0;
    for (auto _ : state) {
        panel->rebuild(texts[i++ % 2]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (panel->buildCount() != i)
        state.SkipWithError("a changed text did not rebuild");
    state.counters["builds"] = panel->buildCount();
}

// The panel-building command: fills the registry with the panel's text, as
// builders do at every refresh. It writes the same text every time.
int setBenchPanel(void *, KcArgCol &)
{
    HtmlTabsRegistry::instance()->tab(panelName).setContent(text500());
    return 0;
}

// A refresh of a named panel: runs its "tab_set_" command, reads the text
// and finds it unchanged. No control may be made again.
void BM_PanelRefreshUnchanged(benchmark::State &state)
{
    static bool registered = false;
    if (!registered) {
        KcCmdEngine::instance()
            ->registerCmd((QByteArray("tab_set_") + panelName).constData(), &setBenchPanel, "bench")
            ->setLateRefresh(false);
        registered = true;
    }
    EasyViewZml panel(QString::fromLatin1(panelName));
    panel.onEngineUpdate();
    const int built = panel.buildCount();
    for (auto _ : state)
        panel.onEngineUpdate();
    if (built != 1 || panel.buildCount() != built)
        state.SkipWithError("a refresh with unchanged text rebuilt the panel");
    state.counters["builds"] = panel.buildCount();
    state.counters["controls"] = panel.flow() ? panel.flow()->count() : 0;
}

} // namespace

BENCHMARK(BM_ZmlRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZmlRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlowLayoutFixedItems)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlowLayoutPanel)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelRebuildChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelRefreshUnchanged)->Unit(benchmark::kMicrosecond);

// Panels are widgets: they need a QApplication.
int main(int argc, char **argv)
{
    Bench::offscreenUnlessChosen();
    QApplication app(argc, argv);
    // The plain logger prints every executed command's name; the refresh
    // loop would fill the report with them.
    Bench::QuietLog quiet;
    return Bench::runBenchmarks(argc, argv);
}
