// The text and image commands in drawings of 10,000 and 100,000 lines on a
// shown 800 by 600 view that fits the whole drawing:
//
// - BM_CompletingClick/<command>: the click that builds or changes the
//   object (the text's click, the second corner of a paragraph text or an
//   image, the third click of a text box, the confirming click of the image
//   transform, the applying click of the image properties), with the scene
//   updated and the view repainted. It should cost at most three times as
//   much at 100,000 as at 10,000.
// - BM_PreviewMove/<command>: a cursor move with the preview on the
//   overlay. It should cost the same at both sizes.

#include "OrxCadObject_image.h"
#include "OrxCadSettings.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_draw2_text.h"
#include "OrxCmd_draw_image.h"
#include "OrxCmd_draw_text.h"
#include "OrxCmd_draw_textBox.h"
#include "OrxCmd_image_properties.h"
#include "OrxCmd_transform_image.h"
#include "OrxGFileObjects.h"
#include "OrxObPoint.h"
#include "OrxUpdateLock.h"

#include "bench_support.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace Orx;

namespace {

enum Command { Text, Text2, TextBox, Image, Transform, Properties };

const char *const commandNames[] = {"draw_text", "draw_text2", "draw_textbox", "draw_image",
                                    "transform_image", "image_properties"};

// The path of the drawing, with the picture its image shows written beside
// it and chosen for the image command.
QString drawingBesidePicture()
{
    const QString picture = Bench::benchDir().path() + QStringLiteral("/pic.png");
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(picture);
    CadSettings::instance()->setActiveImage(picture);
    return Bench::benchDir().path() + QStringLiteral("/bench.zrd");
}

// A drawing of n lines in a grid and one image, active, shown in a fitted
// view, with the command started.
class Drawing
{
public:
    Drawing(int n, Command command)
        : shown_(n, drawingBesidePicture(), [this](GFileObjects &file) {
              image_ = new CadObject_image(QStringLiteral("pic.png"), {{-200, -200}, {-100, -150}}, &file);
          })
    {
        switch (command) {
        case Text: cmd_ = new Cmd_draw_text; break;
        case Text2: cmd_ = new Cmd_draw2_text; break;
        case TextBox: cmd_ = new Cmd_draw_textBox; break;
        case Image: cmd_ = new Cmd_draw_image; break;
        case Transform: cmd_ = new Cmd_transform_image; break;
        case Properties: cmd_ = new Cmd_image_properties; break;
        }
        cmdQueue->push(cmd_, false);
    }

    void point(double x, double y) { shown_.point(x, y); }
    void move(double x, double y) { shown_.move(x, y); }

    // The points before the completing click (i varies them a little).
    void prepare(Command command, int i)
    {
        switch (command) {
        case Text: break;
        case Text2:
        case Image: point(100 + i % 50, 100); break;
        case TextBox:
            point(100 + i % 50, 100);
            point(300, 250);
            break;
        case Transform:
            imageAt_[0] = image_->points_.at(0)->xy();
            imageAt_[1] = image_->points_.at(1)->xy();
            point(-150, -175);
            point(-200, -200);
            point(-200 + i % 3, -200);
            point(-100, -150);
            point(-100 + i % 3, -150);
            break;
        case Properties: point(-150, -175); break;
        }
    }

    void complete(Command command, int i)
    {
        switch (command) {
        case Text: point(400, 300 + i % 50); break;
        case Text2:
        case Image:
        case TextBox: point(400, 300 + i % 50); break;
        case Transform:
        case Properties: point(0, 0); break;
        }
    }

    // The built object goes, so the drawing keeps its size; a transformed
    // image goes back where it was, so that every click picks it.
    void undo(Command command)
    {
        if (command == Properties)
            return;
        UpdateLock lock;
        if (command == Transform) {
            for (int i = 0; i < 2; ++i)
                image_->points_.at(i)->move(imageAt_[i] - image_->points_.at(i)->xy());
            image_->modifiedSet();
            return;
        }
        delete shown_.file_->objects_.last();
    }

    // Before the drawing, which sets it while building.
    CadObject_image *image_ = nullptr;
    Bench::ShownDrawing shown_;
    Cmd *cmd_ = nullptr;
    QPointF imageAt_[2];
};

void BM_CompletingClick(benchmark::State &state, Command command)
{
    Drawing drawing(int(state.range(0)), command);
    const Bench::QuietOutput quiet;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        drawing.prepare(command, i);
        QApplication::processEvents();
        state.ResumeTiming();
        drawing.complete(command, i);
        QApplication::processEvents();
        state.PauseTiming();
        drawing.undo(command);
        QApplication::processEvents();
        state.ResumeTiming();
        ++i;
    }
}

void BM_PreviewMove(benchmark::State &state, Command command)
{
    Drawing drawing(int(state.range(0)), command);
    const Bench::QuietOutput quiet;
    drawing.prepare(command, 0);
    if (command == Transform)
        drawing.cmd_->points_.removeLast();
    QApplication::processEvents();
    drawing.shown_.moveEachIteration(state);
}

void registerAll()
{
    for (Command c : {Text, Text2, TextBox, Image, Transform, Properties}) {
        benchmark::RegisterBenchmark((std::string("BM_CompletingClick/") + commandNames[c]).c_str(),
                                     BM_CompletingClick, c)
            ->Arg(10000)
            ->Arg(100000)
            ->Unit(benchmark::kMillisecond);
    }
    for (Command c : {Text, Text2, TextBox, Image, Transform}) {
        benchmark::RegisterBenchmark((std::string("BM_PreviewMove/") + commandNames[c]).c_str(),
                                     BM_PreviewMove, c)
            ->Arg(10000)
            ->Arg(100000)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char **argv)
{
    Bench::offscreenUnlessChosen();
    QApplication app(argc, argv);
    Bench::QuietLog quiet;
    registerAll();
    return Bench::runBenchmarks(argc, argv);
}
