#include "text_image_support.h"

#include "OrxCmd_draw2_text.h"
#include "OrxCmd_draw_image.h"
#include "OrxCmd_draw_text.h"
#include "OrxCmd_draw_textBox.h"
#include "OrxCmd_image_properties.h"
#include "OrxCmd_transform_image.h"
#include "OrxCadObject_image.h"

#include <functional>
#include <limits>

using namespace Orx;

namespace {

using TextImageDegenerate = TextImageTest;

// A point out of every range, in the first and in a later click, changes
// nothing in any of the commands: no point is held, nothing is built, the
// prompt stays.
TEST_F(TextImageDegenerate, NonFinitePointsAreRefused)
{
    writePicture(path(QStringLiteral("pic.png")), 20, 20);
    CadSettings::instance()->setActiveImage(path(QStringLiteral("pic.png")));
    {
        UpdateLock lock;
        new CadObject_image(QStringLiteral("pic.png"), {{0, 0}, {10, 10}}, file_.get());
    }
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char *name;
        std::function<Cmd *()> start;
        int pointsBefore; // ordinary clicks first
    };
    const Case cases[] = {
        {"draw text", [this] { return start<Cmd_draw_text>(); }, 0},
        {"draw text2", [this] { return start<Cmd_draw2_text>(); }, 1},
        {"draw text box", [this] { return start<Cmd_draw_textBox>(); }, 1},
        {"draw image", [this] { return start<Cmd_draw_image>(); }, 1},
        {"transform image", [this] { return start<Cmd_transform_image>(); }, 2},
        {"image properties", [this] { return start<Cmd_image_properties>(); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Cmd *cmd = c.start();
        // The first ordinary click picks the image in the picking commands.
        for (int i = 0; i < c.pointsBefore; ++i)
            point(5, 5);
        const int objects = file_->objects_.count();
        const int changes = file_->changeCounter_;
        const QString prompt = hint();
        const int held = cmd->points_.count();
        for (const QPointF &p : {QPointF(inf, 0), QPointF(0, -inf), QPointF(nan, 1)}) {
            cmdQueue->enterPoint(Point3(p.x(), p.y(), 0), view_);
            EXPECT_EQ(hint(), prompt);
            EXPECT_EQ(cmd->points_.count(), held);
            EXPECT_EQ(file_->objects_.count(), objects);
            EXPECT_EQ(file_->changeCounter_, changes);
        }
    }
}

} // namespace
