#include "OrxCanvasPainter.h"
#include "OrxDisplay.h"
#include "OrxDisplayBmp.h"
#include "OrxEntity2Text.h"
#include "OrxEntityBox.h"
#include "OrxEntityExtent.h"
#include "OrxEntityLinear.h"
#include "OrxEntityPack.h"
#include "OrxEntityPoint.h"
#include "OrxEntityText.h"
#include "OrxPgraph.h"
#include "OrxPgraphCol.h"
#include "OrxPgraphItem.h"
#include "OrxStyle.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <functional>
#include <vector>
#include <string>

using namespace Orx;

namespace {

// Scale 0.00025 at 4000 pixels per metre: one model unit per pixel.
constexpr double unitPerPixel = 0.00025;
constexpr int imageWidth = 300;
constexpr int imageHeight = 200;

// An offscreen display of a fixed pixel size.
class SizedDisplay : public Display
{
public:
    SizedDisplay(double scale = unitPerPixel) : Display(Point2F(0, 0), scale)
    {
        background_ = Color(Color::white);
    }
    int pixelWidth() const override { return imageWidth; }
    int pixelHeight() const override { return imageHeight; }
};

EntityLine *line(double x0, double y0, double x1, double y1, const Color &color, double widthMm)
{
    return new EntityLine(Point2F(x0, y0), Point2F(x1, y1), color, widthMm);
}

EntityLine *dashed(double x0, double y0, double x1, double y1)
{
    auto *entity = new EntityLine(Style::createLine(Color(Color::blue), 0.5, QByteArray(), 1), true, nullptr);
    entity->points_.append(Point2F(x0, y0));
    entity->points_.append(Point2F(x1, y1));
    return entity;
}

EntityText *text(const QString &s, double x, double y)
{
    return new EntityText(s, Point2F(x, y), 0, 0, Angle(), Vector2F(), nullptr);
}

EntityText *turned(const QString &s, double x, double y, int alignH, int alignV, double degrees,
                   const Vector2F &offsetMm = Vector2F())
{
    return new EntityText(s, Point2F(x, y), alignH, alignV, Angle::fromDegrees(degrees), offsetMm, nullptr);
}

// A text whose height is model units.
EntityText *metricText(const QString &s, double x, double y, double height, double degrees)
{
    auto *style = new Style(QByteArray());
    style->features_.add(new SfeatText(Color(Color::blue), height, 0));
    return new EntityText(s, Point2F(x, y), 1, 1, style, true, Angle::fromDegrees(degrees), Vector2F(), nullptr,
                          true);
}

// Paragraphs of form "run|run/next paragraph" in a box; sizes in millimetres,
// or model units when metric.
Entity2Text *paragraphs(const QString &form, const Point2F &c1, const Point2F &c2, int alignH, bool metric,
                        double size)
{
    auto *col = new PgraphCol;
    for (const QString &p : form.split(QLatin1Char('/'))) {
        auto *paragraph = new Pgraph;
        for (const QString &run : p.split(QLatin1Char('|'))) {
            auto *item = new PgraphItemText(run);
            item->size_ = size;
            paragraph->add(item);
        }
        col->add(paragraph);
    }
    return new Entity2Text(col, c1, c2, alignH, 0, nullptr, false, nullptr, metric);
}

// What a reference line shows: a centred label, long, across a thin line.
EntityText *referenceLabel(double x, double y)
{
    return turned(QStringLiteral("  1234[/,-/] - update: 17"), x, y, 1, 1, 0.0);
}

EntityPoint *marker(double x, double y, double sizeMm)
{
    return new EntityPoint(Point2F(x, y), Style::createMarker(Color(Color::red), 5, sizeMm, QByteArray()),
                           true, 1, Angle(), nullptr);
}

EntityArea *triangle(double x, double y, double size)
{
    auto *style = new Style(QByteArray());
    style->features_.add(new SfeatArea(Color(Color::green), 255));
    style->features_.add(new SfeatLine(Color(Color::black), 0.25, nullptr, 0.0));
    auto *area = new EntityArea(style, true, nullptr);
    area->points_.append(Point2F(x, y));
    area->points_.append(Point2F(x + size, y));
    area->points_.append(Point2F(x + size / 2, y + size));
    return area;
}

// Draws only when asked: a class the extents know nothing of.
class OpaqueEntity : public Entity
{
public:
    void draw(Canvas &) const override {}
};

QImage imageOf(const Display &display)
{
    return display.bitmap_->pixmap_->toImage().convertToFormat(QImage::Format_ARGB32);
}

const QColor planted(255, 0, 255);

// A drawing of lines, a text, a marker and an area on a shown display, with
// a second display on the same pack to render the reference from scratch.
class IncrementalRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view_ = new SizedDisplay;
        reference_ = new SizedDisplay;
        pack_.addDisplay(view_);
        pack_.addDisplay(reference_);
        for (int i = 0; i < 10; ++i) {
            pack_.add(line(0, 10 + i * 20, 300, 10 + i * 20, Color(Color::black), 0.25));
            pack_.add(line(10 + i * 30, 0, 10 + i * 30, 200, Color(Color::gray), 0.5));
        }
        pack_.add(line(0, 0, 300, 200, Color(Color::red), 1.0));
        pack_.add(text(QStringLiteral("Cadorx"), 20, 180));
        pack_.add(marker(250, 150, 3.0));
        pack_.add(triangle(200, 30, 40));
        pack_.add(dashed(5, 100, 295, 120));
        // The first refresh renders whole and starts tracking the changes.
        pack_.refreshChanged();
        ASSERT_TRUE(view_->isBitmapValid());
        renders_ = view_->bitmap_->renderCount();
        parts_ = view_->bitmap_->partRenderCount();
    }

    // A pixel that no full render would paint that colour, so that it
    // survives only where the image was not rendered anew.
    void plant(const QPoint &at)
    {
        QPainter painter(view_->bitmap_->pixmap_);
        painter.setPen(planted);
        painter.drawPoint(at);
    }

    // The image equals one rendered from scratch, except at the planted
    // pixel, which must have survived.
    void expectAsFullRender(const QPoint &plantedAt = QPoint(-1, -1))
    {
        reference_->bitmap_->render();
        const QImage got = imageOf(*view_);
        const QImage want = imageOf(*reference_);
        ASSERT_EQ(got.size(), want.size());
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                if (QPoint(x, y) == plantedAt)
                    continue;
                if (got.pixel(x, y) != want.pixel(x, y)) {
                    if (differing++ == 0)
                        first = QPoint(x, y);
                }
            }
        }
        EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
        if (plantedAt.x() >= 0) {
            EXPECT_EQ(got.pixelColor(plantedAt), planted) << "the far-off pixel was rendered anew";
        }
    }

    void expectRenderedInPart()
    {
        EXPECT_EQ(view_->bitmap_->renderCount(), renders_);
        EXPECT_GT(view_->bitmap_->partRenderCount(), parts_);
    }

    void expectRenderedWhole()
    {
        EXPECT_EQ(view_->bitmap_->renderCount(), renders_ + 1);
        EXPECT_TRUE(view_->isBitmapValid());
    }

    EntityPack pack_;
    SizedDisplay *view_ = nullptr;        // owned by the pack
    SizedDisplay *reference_ = nullptr;   // owned by the pack
    int renders_ = 0;
    int parts_ = 0;
};

struct AddCase
{
    std::string name;
    std::function<Entity *()> make;
    QPoint farAway;     // a pixel the new entity cannot reach
};

class IncrementalAdd : public IncrementalRender, public ::testing::WithParamInterface<AddCase>
{
};

TEST_P(IncrementalAdd, RendersOnlyWhatTheNewEntityCovers)
{
    const AddCase &c = GetParam();
    plant(c.farAway);
    pack_.add(c.make());
    pack_.refreshChanged();
    expectRenderedInPart();
    expectAsFullRender(c.farAway);
}

INSTANTIATE_TEST_SUITE_P(
    Entities, IncrementalAdd,
    ::testing::Values(
        AddCase{"ThinLine", [] { return line(40, 40, 90, 70, Color(Color::blue), 0.25); }, QPoint(280, 20)},
        AddCase{"WideLine", [] { return line(40, 60, 120, 60, Color(Color::green), 3.0); }, QPoint(280, 190)},
        AddCase{"Text", [] { return text(QStringLiteral("Wg"), 150, 100); }, QPoint(5, 5)},
        AddCase{"Marker", [] { return marker(60, 60, 5.0); }, QPoint(290, 10)},
        AddCase{"Area", [] { return triangle(100, 100, 30); }, QPoint(10, 190)},
        AddCase{"Dashed", [] { return dashed(20, 20, 100, 50); }, QPoint(290, 10)},
        // Partly off the image: the left and the top edge.
        AddCase{"AcrossLeftEdge", [] { return line(-50, 150, 30, 160, Color(Color::blue), 1.0); }, QPoint(290, 190)},
        AddCase{"AcrossTopRight", [] { return line(270, 190, 350, 260, Color(Color::blue), 2.0); }, QPoint(5, 190)},
        AddCase{"MarkerOnCorner", [] { return marker(300, 0, 5.0); }, QPoint(5, 5)},
        // Texts: a long label is a strip, not a square of its length.
        AddCase{"LongLabel", [] { return turned(QStringLiteral("A label as long as the view"), 10, 150, 0, 0, 0.0); },
                QPoint(150, 20)},
        AddCase{"ReferenceLabel", [] { return referenceLabel(150, 60); }, QPoint(150, 190)},
        AddCase{"TextAt30", [] { return turned(QStringLiteral("Turned"), 60, 60, 0, 0, 30.0); }, QPoint(290, 190)},
        AddCase{"TextAt90Right", [] { return turned(QStringLiteral("Up"), 250, 60, 2, 2, 90.0); }, QPoint(10, 190)},
        AddCase{"TextAt200Offset",
                [] { return turned(QStringLiteral("Back"), 200, 150, 1, 0, 200.0, Vector2F(4, -3)); }, QPoint(10, 10)},
        AddCase{"MetricTextAt45", [] { return metricText(QStringLiteral("Model"), 80, 140, 12.0, 45.0); },
                QPoint(290, 10)},
        AddCase{"Paragraphs",
                [] {
                    return paragraphs(QStringLiteral("Two words|wrap/more"), Point2F(20, 40), Point2F(90, 90), 0,
                                      false, 1.5);
                },
                QPoint(290, 190)},
        AddCase{"ParagraphsMetricRight",
                [] {
                    return paragraphs(QStringLiteral("Right words/in model"), Point2F(200, 20), Point2F(260, 80), 2,
                                      true, 5.0);
                },
                QPoint(10, 190)}),
    [](const ::testing::TestParamInfo<AddCase> &info) { return info.param.name; });

TEST_F(IncrementalRender, DeletedEntityLeavesBackground)
{
    auto *gone = line(50, 45, 140, 45, Color(Color::blue), 2.0);
    pack_.add(gone);
    pack_.refreshChanged();
    parts_ = view_->bitmap_->partRenderCount();
    ASSERT_EQ(imageOf(*view_).pixelColor(115, 155), QColor(Qt::blue));   // model y 45 is row 155

    const QPoint far(280, 10);
    plant(far);
    delete gone;
    pack_.refreshChanged();
    expectRenderedInPart();
    EXPECT_EQ(imageOf(*view_).pixelColor(115, 155), QColor(Qt::white));
    expectAsFullRender(far);
}

TEST_F(IncrementalRender, DeletedLabelRepaintsItsStripOnly)
{
    // The index keeps a box and a reach: by those alone the label would be
    // a square as wide as it is long, the whole view here.
    auto *gone = turned(QStringLiteral("A label as long as the view"), 10, 100, 0, 0, 0.0);
    pack_.add(gone);
    pack_.refreshChanged();
    parts_ = view_->bitmap_->partRenderCount();

    const QPoint far(150, 20);
    plant(far);
    delete gone;
    pack_.refreshChanged();
    expectRenderedInPart();
    expectAsFullRender(far);
}

TEST_F(IncrementalRender, MovedEntityLeavesItsOldPlace)
{
    auto *moving = line(40, 45, 80, 45, Color(Color::blue), 2.0);
    pack_.add(moving);
    pack_.refreshChanged();
    parts_ = view_->bitmap_->partRenderCount();

    const QPoint far(290, 195);
    plant(far);
    // What regenerating an object does: out, changed, in again.
    pack_.staticLayer_.remove(moving);
    moving->points_.points()[0] = Point2F(140, 125);
    moving->points_.points()[1] = Point2F(180, 125);
    pack_.add(moving);
    pack_.refreshChanged();
    expectRenderedInPart();
    EXPECT_EQ(imageOf(*view_).pixelColor(60, 155), QColor(Qt::white));
    EXPECT_EQ(imageOf(*view_).pixelColor(160, 75), QColor(Qt::blue));
    expectAsFullRender(far);
}

TEST_F(IncrementalRender, NudgedEntityRendersOnePart)
{
    auto *moving = line(40, 45, 120, 60, Color(Color::blue), 2.0);
    pack_.add(moving);
    pack_.refreshChanged();
    parts_ = view_->bitmap_->partRenderCount();

    // Old and new place overlap almost whole: one rectangle covers both.
    pack_.staticLayer_.remove(moving);
    for (Point2F &p : moving->points_.points())
        p = Point2F(p.x() + 3, p.y() + 2);
    pack_.add(moving);
    pack_.refreshChanged();
    EXPECT_EQ(view_->bitmap_->renderCount(), renders_);
    EXPECT_EQ(view_->bitmap_->partRenderCount(), parts_ + 1);
    expectAsFullRender();
}

TEST_F(IncrementalRender, DrawOrderHoldsInThePart)
{
    // Added last but drawn first: the red diagonal stays on top of it.
    auto *under = line(50, 10, 150, 90, Color(Color::blue), 2.0);
    under->drawOrder_ = -1;
    pack_.add(under);
    pack_.refreshChanged();
    expectRenderedInPart();
    expectAsFullRender();
}

TEST_F(IncrementalRender, ChangesFarApartRenderEachPart)
{
    const QPoint far(150, 100);
    plant(far);
    pack_.add(line(10, 10, 30, 20, Color(Color::blue), 1.0));
    pack_.add(line(270, 180, 290, 190, Color(Color::blue), 1.0));
    pack_.refreshChanged();
    expectRenderedInPart();
    expectAsFullRender(far);
}

TEST_F(IncrementalRender, ManyChangesMergedKeepALabelAStrip)
{
    // More changes than are kept apart, a long label among them: merged,
    // the label still counts as the strip it paints.
    const QPoint far(150, 150);
    plant(far);
    for (int i = 0; i < 12; ++i)
        pack_.add(line(20 + i * 4, 150, 24 + i * 4, 160, Color(Color::blue), 0.5));
    pack_.add(turned(QStringLiteral("A label as long as the view is wide"), 20, 170, 0, 0, 0.0));
    pack_.refreshChanged();
    expectRenderedInPart();
    expectAsFullRender(far);
}

TEST_F(IncrementalRender, FallsBackToAWholeRender)
{
    // An entity whose extent is not known.
    pack_.add(new OpaqueEntity);
    pack_.refreshChanged();
    expectRenderedWhole();

    // A change that covers most of the image.
    renders_ = view_->bitmap_->renderCount();
    pack_.add(line(0, 100, 300, 100, Color(Color::blue), 60.0));
    pack_.refreshChanged();
    expectRenderedWhole();
    expectAsFullRender();

    // An image rendered for another origin.
    renders_ = view_->bitmap_->renderCount();
    view_->setOrigin(Point2F(5, 5));
    pack_.add(line(40, 40, 50, 50, Color(Color::blue), 0.25));
    pack_.refreshChanged();
    expectRenderedWhole();
}

TEST_F(IncrementalRender, NothingChangedRendersNothing)
{
    pack_.refreshChanged();
    EXPECT_EQ(view_->bitmap_->renderCount(), renders_);
    EXPECT_EQ(view_->bitmap_->partRenderCount(), parts_);
    // An explicit refresh still renders whole.
    pack_.refreshBitmaps();
    EXPECT_EQ(view_->bitmap_->renderCount(), renders_ + 1);
}

TEST_F(IncrementalRender, ClearedLayerRendersWhole)
{
    pack_.clear();
    pack_.refreshChanged();
    expectRenderedWhole();
    const QImage image = imageOf(*view_);
    for (const QPoint &p : {QPoint(10, 190), QPoint(150, 100), QPoint(250, 50)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white));
}

// What an entity paints lies inside the pixels its extent gives, at any
// scale: an extent too small would leave stale pixels behind.
struct ExtentCase
{
    std::string name;
    std::function<Entity *()> make;
};

class ExtentCoversDrawing : public ::testing::TestWithParam<ExtentCase>
{
};

TEST_P(ExtentCoversDrawing, AtSeveralScales)
{
    for (const double scale : {unitPerPixel, unitPerPixel * 4, unitPerPixel / 8, -unitPerPixel}) {
        EntityPack pack;
        auto *display = new SizedDisplay(scale);
        // The entity's middle stays in view whatever the scale.
        display->setOrigin(Point2F(150 - 150 * unitPerPixel / scale, 100 - 100 * unitPerPixel / scale));
        pack.addDisplay(display);
        Entity *entity = GetParam().make();
        pack.add(entity);
        pack.refreshBitmaps();
        const EntityExtent extent = EntityExtent::of(*entity);
        ASSERT_TRUE(extent.isKnown());
        const QRect allowed = display->bitmap_->pixelRect(extent.paperBox(scale));
        const QImage image = imageOf(*display);
        int painted = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255))
                    continue;
                ++painted;
                if (!allowed.contains(x, y))
                    ++outside;
            }
        }
        EXPECT_GT(painted, 0) << "scale " << scale;
        EXPECT_EQ(outside, 0) << "scale " << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entities, ExtentCoversDrawing,
    ::testing::Values(
        ExtentCase{"WideLine", [] { return line(120, 90, 180, 110, Color(Color::blue), 4.0); }},
        ExtentCase{"Text", [] { return text(QStringLiteral("Extent WWW"), 150, 100); }},
        ExtentCase{"RotatedText",
                   [] {
                       return new EntityText(QStringLiteral("Turned"), Point2F(150, 100), 2, 2, Angle::fromDegrees(135),
                                             Vector2F(3, -2), nullptr);
                   }},
        ExtentCase{"TextAt60Bottom", [] { return turned(QStringLiteral("gjpqy"), 150, 100, 0, 2, 60.0); }},
        ExtentCase{"TextAt270Centre",
                   [] { return turned(QStringLiteral("Wide WWW"), 150, 100, 1, 1, 270.0, Vector2F(-2, 2)); }},
        ExtentCase{"ReferenceLabel", [] { return referenceLabel(150, 100); }},
        ExtentCase{"MetricText", [] { return metricText(QStringLiteral("Metric"), 150, 100, 10.0, 20.0); }},
        ExtentCase{"Paragraphs",
                   [] {
                       return paragraphs(QStringLiteral("Several words that wrap|again/next one"), Point2F(130, 80),
                                         Point2F(170, 120), 0, false, 2.0);
                   }},
        ExtentCase{"ParagraphsRightMetric",
                   [] {
                       return paragraphs(QStringLiteral("Right aligned|words"), Point2F(130, 80), Point2F(170, 120), 2,
                                         true, 6.0);
                   }},
        ExtentCase{"Marker", [] { return marker(150, 100, 6.0); }},
        ExtentCase{"Area", [] { return triangle(140, 90, 20); }},
        ExtentCase{"Box", [] { return new EntityBox(Point2F(150, 100), Vector2F(0.5, 0.5), 0.01, 0.005, 1, 0.0005, true); }}),
    [](const ::testing::TestParamInfo<ExtentCase> &info) { return info.param.name; });

// A view of a small part of a large indexed layer draws only what the index
// offers; the pixels are those of drawing the whole layer in its order.
TEST(ZoomedRender, DrawsWhatTheWholeLayerDraws)
{
    EntityPack pack;
    // Every kind, on a grid of 40 x 40 cells of 75 units, overlapping
    // their neighbours, some drawn earlier than the rest.
    for (int i = 0; i < 1600; ++i) {
        const double x = (i % 40) * 75.0;
        const double y = (i / 40) * 75.0;
        Entity *entity = nullptr;
        switch (i % 8) {
        case 0: entity = line(x, y, x + 140, y + 30, Color(Color::black), 0.5); break;
        case 1: entity = dashed(x, y + 60, x + 150, y - 20); break;
        case 2: entity = text(QStringLiteral("Text %1").arg(i), x + 5, y + 5); break;
        case 3: entity = metricText(QStringLiteral("Model"), x + 30, y + 30, 12.0, 30.0); break;
        case 4:
            entity = paragraphs(QStringLiteral("Words that wrap|in a box/and more"), Point2F(x, y),
                                Point2F(x + 60, y + 40), 0, false, 2.0);
            break;
        case 5: entity = marker(x + 40, y + 40, 4.0); break;
        case 6: entity = triangle(x, y, 90); break;
        default:
            entity = new EntityBox(Point2F(x + 20, y + 20), Vector2F(0.5, 0.5), 50, 30, 0, 2.0, false);
            break;
        }
        if (i % 5 == 0)
            entity->drawOrder_ = -1;
        pack.add(entity);
    }
    auto *view = new SizedDisplay;
    pack.addDisplay(view);
    pack.refreshChanged();   // renders whole and starts the index
    ASSERT_TRUE(pack.staticLayer_.isTracking());
    const int before = pack.indexedDrawCount();
    // Views of 300 x 200 units: across cells, on the layer's edge, beyond it.
    for (const Point2F &origin : {Point2F(1000, 1200), Point2F(1037.5, 913.25), Point2F(-150, -90),
                                  Point2F(2900, 2950), Point2F(5000, 5000)}) {
        view->setOrigin(origin);
        view->bitmap_->render();
        QImage whole(imageWidth, imageHeight, view->bitmap_->pixmap_->toImage().format());
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            CanvasPainter canvas(&painter, origin, imageWidth, imageHeight, unitPerPixel, view->ppm_);
            // Every entity of the layer, in the pack's order.
            std::vector<Entity *> entities(pack.staticLayer_.begin(), pack.staticLayer_.end());
            std::stable_sort(entities.begin(), entities.end(),
                             [](const Entity *a, const Entity *b) { return a->drawOrder_ < b->drawOrder_; });
            for (const Entity *entity : entities)
                entity->draw(canvas);
        }
        EXPECT_EQ(imageOf(*view), whole.convertToFormat(QImage::Format_ARGB32)) << origin.x() << "," << origin.y();
    }
    EXPECT_EQ(pack.indexedDrawCount(), before + 5);
    // The whole layer in view: walked, not queried.
    view->setScale(unitPerPixel / 20);
    view->setOrigin(Point2F(-100, -100));
    view->bitmap_->render();
    EXPECT_EQ(pack.indexedDrawCount(), before + 5);
}

// A paragraph text under half a pixel of em height is not laid out; a
// larger one is.
TEST(ParagraphText, TooSmallToReadPaintsNothing)
{
    struct Case
    {
        double sizeMm;
        bool painted;
    };
    // 4000 pixels per metre: 4 pixels a millimetre.
    for (const Case &c : {Case{0.1, false}, Case{0.12, false}, Case{0.2, true}, Case{3.0, true}}) {
        EntityPack pack;
        auto *view = new SizedDisplay;
        pack.addDisplay(view);
        pack.add(paragraphs(QStringLiteral("WWWW MMMM|####/@@@@ @@@@"), Point2F(20, 20), Point2F(280, 180), 0,
                            false, c.sizeMm));
        pack.refreshBitmaps();
        const QImage image = imageOf(*view);
        int painted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                painted += image.pixel(x, y) != qRgb(255, 255, 255);
        }
        EXPECT_EQ(painted > 0, c.painted) << c.sizeMm << " mm, " << painted << " pixels";
    }
}

TEST(EntityExtent, UnknownForOtherClasses)
{
    OpaqueEntity opaque;
    EXPECT_FALSE(EntityExtent::of(opaque).isKnown());
    EntityLine empty(Color(Color::black), 0.5, nullptr);
    EXPECT_TRUE(EntityExtent::of(empty).isNothing());
}

} // namespace
