/*
 * Tests CadAttrCol, the record of 14 drawing attributes, both through the shared instance and as
 * plain objects. Each attribute holds a value_ and a set_ flag, and its setters raise the flag.
 * saveAttrs turns every flagged attribute into a named AttrNUM or AttrSTR in a fixed order, and
 * loadAttrs reads such a list back, leaving an attribute unset when its entry has the wrong form.
 * The fixture resets the shared instance around each test, and SavedAttrs frees the attributes of
 * a saved list.
 */
#include "OrxAttrNUM.h"
#include "OrxAttrSTR.h"
#include "OrxCadAttrCol.h"

#include <limits>

#include <gtest/gtest.h>

using Orx::AttrCol;
using Orx::AttrNUM;
using Orx::AttrSTR;
using Orx::CadAttrCol;
using Orx::CadAttrType;
using Orx::Color;

namespace {

class CadAttrTest : public ::testing::Test
{
protected:
    // The instance is process-wide, so it is reset both before and after each test to keep one
    // test's changes out of the next and out of the tests that build their own record.
    void SetUp() override { CadAttrCol::instance()->reset(); }
    void TearDown() override { CadAttrCol::instance()->reset(); }
};

// Owns the attributes of a saved list.
struct SavedAttrs
{
    explicit SavedAttrs(AttrCol c) : col(c) {}
    // Freeing in the destructor also covers an ASSERT that returns early from the test.
    ~SavedAttrs() { col.deleteAll(); }
    AttrCol col;
};

} // namespace

TEST_F(CadAttrTest, FirstUseGivesDefaultsAllSet)
{
    const CadAttrCol *a = CadAttrCol::instance();
    EXPECT_EQ(a->color_.value_, Color(64, 64, 64));
    EXPECT_EQ(a->width_.value_, 0.5);
    EXPECT_EQ(a->style_.value_, QByteArray("solid"));
    EXPECT_EQ(a->size_.value_, 2.0);
    EXPECT_FALSE(a->metric_.value_);
    EXPECT_TRUE(a->colorUse_.value_);
    EXPECT_EQ(a->color2_.value_, Color(211, 211, 211));
    EXPECT_FALSE(a->color2Use_.value_);
    EXPECT_EQ(a->transp_.value_, 0.9);
    EXPECT_EQ(a->symbol_.value_, QByteArray("point"));
    EXPECT_EQ(a->symbolBeg_.value_, QByteArray("null"));
    EXPECT_EQ(a->symbolEnd_.value_, QByteArray("null"));
    EXPECT_FALSE(a->bold_.value_);
    EXPECT_EQ(a->color3_.value_, Color(255, 165, 0));
    // Kinds 0 to 13 cover all 14 attributes, and the kind goes into the failure message.
    for (int kind = 0; kind <= 13; ++kind)
        EXPECT_TRUE(CadAttrCol::instance()->attr(static_cast<CadAttrType>(kind))->set_) << kind;
}

TEST(CadAttrColPlain, ConstructedRecordIsUnsetAndSavesNothing)
{
    CadAttrCol a;
    for (int kind = 0; kind <= 13; ++kind)
        EXPECT_FALSE(a.attr(static_cast<CadAttrType>(kind))->set_) << kind;
    // A record with no flags saves nothing, so only flagged attributes are written.
    SavedAttrs saved(a.saveAttrs());
    EXPECT_EQ(saved.col.count(), 0);
}

TEST(CadAttrColPlain, AttrMapsEveryKindAndFallsBackToColor)
{
    CadAttrCol a;
    const Orx::CadAttrBase *expected[] = {&a.color_,  &a.width_,     &a.style_,     &a.size_,
                                          &a.metric_, &a.colorUse_,  &a.color2_,    &a.color2Use_,
                                          &a.transp_, &a.symbol_,    &a.symbolBeg_, &a.symbolEnd_,
                                          &a.bold_,   &a.color3_};
    for (int kind = 0; kind <= 13; ++kind)
        EXPECT_EQ(a.attr(static_cast<CadAttrType>(kind)), expected[kind]) << kind;
    // Kinds outside 0..13, above or below, fall back to color_ rather than giving null.
    EXPECT_EQ(a.attr(static_cast<CadAttrType>(14)), &a.color_);
    EXPECT_EQ(a.attr(static_cast<CadAttrType>(-1)), &a.color_);
}

TEST(CadAttrColPlain, SettersMarkTheAttributeSet)
{
    CadAttrCol a;
    a.width_.set(0.25);
    EXPECT_TRUE(a.width_.set_);
    EXPECT_EQ(a.width_.value_, 0.25);
    EXPECT_FALSE(a.size_.set_);

    // flip raises the flag and toggles the value. Flipping back leaves the flag raised, so bold is
    // still saved below.
    a.bold_.flip();
    EXPECT_TRUE(a.bold_.set_);
    EXPECT_TRUE(a.bold_.value_);
    a.bold_.flip();
    EXPECT_FALSE(a.bold_.value_);

    // Only width and bold were touched, so they are the two entries, in attribute order.
    SavedAttrs saved(a.saveAttrs());
    ASSERT_EQ(saved.col.count(), 2);
    EXPECT_EQ(saved.col.at(0)->name(), QStringLiteral("width"));
    EXPECT_EQ(saved.col.at(1)->name(), QStringLiteral("bold"));
}

TEST(CadAttrColPlain, SaveWritesOneAttributePerSetAttributeInOrder)
{
    CadAttrCol a;
    a.reset();
    SavedAttrs saved(a.saveAttrs());
    // The save order is not the kind order: color3 (kind 13) follows color2, and the style is
    // saved under the name line_style.
    const char *names[] = {"color",  "width",  "line_style", "size",       "metric",
                           "color_use", "color2", "color3",  "color2_use", "transp",
                           "symbol", "symbol_beg", "symbol_end", "bold"};
    ASSERT_EQ(saved.col.count(), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(saved.col.at(i)->name(), QString::fromLatin1(names[i])) << i;
    // A colour saves as one AttrNUM with three numbers written with spaces, and a boolean saves as
    // the number 1.
    EXPECT_EQ(saved.col.getAsNUM("color")->valueText(), QStringLiteral("64 64 64"));
    EXPECT_EQ(saved.col.getAsNUM("color_use")->valueText(), QStringLiteral("1"));
    EXPECT_EQ(saved.col.getAsSTR("line_style")->value(), QStringLiteral("solid"));
    // getAsNUM gives null for an entry saved as text, so a reader must ask for the right form.
    EXPECT_EQ(saved.col.getAsNUM("line_style"), nullptr);
}

TEST(CadAttrColPlain, EveryAttributeSurvivesSaveAndLoad)
{
    CadAttrCol a;
    a.color_.set(Color(1, 2, 3));
    a.width_.set(0.18);
    a.style_.set("dashdot");
    a.size_.set(3.5);
    a.metric_.set(true);
    a.colorUse_.set(false);
    a.color2_.set(Color(4, 5, 6));
    a.color3_.set(Color(7, 8, 9));
    a.color2Use_.set(true);
    a.transp_.set(0.4);
    a.symbol_.set("cross");
    a.symbolBeg_.set("arrow");
    a.symbolEnd_.set("dot");
    a.bold_.set(true);
    // Every attribute gets a value other than its default, so any field the loader drops or mixes
    // up shows as a mismatch.
    SavedAttrs saved(a.saveAttrs());

    CadAttrCol b;
    b.loadAttrs(saved.col);
    EXPECT_EQ(b.color_.value_, Color(1, 2, 3));
    EXPECT_EQ(b.width_.value_, 0.18);
    EXPECT_EQ(b.style_.value_, QByteArray("dashdot"));
    EXPECT_EQ(b.size_.value_, 3.5);
    EXPECT_TRUE(b.metric_.value_);
    EXPECT_FALSE(b.colorUse_.value_);
    EXPECT_EQ(b.color2_.value_, Color(4, 5, 6));
    EXPECT_EQ(b.color3_.value_, Color(7, 8, 9));
    EXPECT_TRUE(b.color2Use_.value_);
    EXPECT_EQ(b.transp_.value_, 0.4);
    EXPECT_EQ(b.symbol_.value_, QByteArray("cross"));
    EXPECT_EQ(b.symbolBeg_.value_, QByteArray("arrow"));
    EXPECT_EQ(b.symbolEnd_.value_, QByteArray("dot"));
    EXPECT_TRUE(b.bold_.value_);
    // Loading raises the flag of every attribute it reads.
    for (int kind = 0; kind <= 13; ++kind)
        EXPECT_TRUE(b.attr(static_cast<CadAttrType>(kind))->set_) << kind;
}

TEST(CadAttrColPlain, LoadClearsFlagsAndSkipsValuesOfTheWrongForm)
{
    CadAttrCol a;
    a.reset();
    AttrCol in;
    in.add(new AttrNUM("color", 10, 20));          // too few numbers
    in.add(new AttrSTR("width", "0.3"));           // text for a number
    in.add(new AttrNUM("line_style", 1));          // number for a text
    in.add(new AttrNUM("size", 4.0));
    in.add(new AttrNUM("metric", 2.0));            // non-zero is true
    // 300 keeps its low 8 bits (300 - 256 = 44) and -1 becomes 255, as the checks below show.
    in.add(new AttrNUM("color2", 300, -1, 1e300)); // low 8 bits, no overflow
    in.add(new AttrNUM("transp", std::numeric_limits<double>::quiet_NaN(), 0, 0));
    // reset raised every flag first, so any flag that is false afterwards was cleared by
    // loadAttrs.
    a.loadAttrs(in);
    // This list is not held by a SavedAttrs, so it is freed by hand once loading is done.
    in.deleteAll();

    EXPECT_FALSE(a.color_.set_);
    EXPECT_FALSE(a.width_.set_);
    EXPECT_FALSE(a.style_.set_);
    EXPECT_TRUE(a.size_.set_);
    EXPECT_EQ(a.size_.value_, 4.0);
    EXPECT_TRUE(a.metric_.set_);
    EXPECT_TRUE(a.metric_.value_);
    EXPECT_TRUE(a.color2_.set_);
    EXPECT_EQ(a.color2_.value_.r(), 44);
    EXPECT_EQ(a.color2_.value_.g(), 255);
    EXPECT_FALSE(a.symbol_.set_);
    EXPECT_FALSE(a.bold_.set_);
    // color3 is not named in the list and keeps its flag.
    EXPECT_TRUE(a.color3_.set_);

    SavedAttrs saved(a.saveAttrs());
    EXPECT_EQ(saved.col.count(), 5); // size, metric, color2, color3, transp
}
