#include "core_support.h"

#include "OrxFilterCadObject.h"
#include "OrxUpdateLock.h"

using namespace Orx;
using namespace coretest;

namespace {

// Stand-ins for the drawing-object kinds of the layer above.
class LineObject : public TestObject
{
public:
    explicit LineObject(const Color &color) : color_(color) {}
    Color color_;
};

class TextObject : public TestObject
{
};

bool isLine(const GObject *object)
{
    return dynamic_cast<const LineObject *>(object) != nullptr;
}

bool isText(const GObject *object)
{
    return dynamic_cast<const TextObject *>(object) != nullptr;
}

// Colour reader: for a LineObject it writes the colour and returns true. Any other object leaves
// color untouched and returns false, which the colour filter treats as a rejection.
bool lineColor(const GObject *object, Color *color)
{
    const auto *line = dynamic_cast<const LineObject *>(object);
    if (!line)
        return false;
    *color = line->color_;
    return true;
}

class Filters : public PoolTest
{
protected:
    void TearDown() override
    {
        // Clears kinds 0 to 4, the table's range; the tests below show that 5 and beyond fall
        // outside it.
        for (int kind = 0; kind < 5; ++kind)
            FilterCadObject::setRecognizer(kind, nullptr);
        FilterColor::setColorReader(nullptr);
        PoolTest::TearDown();
    }
};

} // namespace

TEST_F(Filters, PlainFilterAcceptsEverythingEvenNull)
{
    const Filter plain;
    TestObject object;
    EXPECT_TRUE(plain.accepts(&object));
    EXPECT_TRUE(plain.accepts(nullptr));
    EXPECT_EQ(plain.name(), QByteArray("BASIC FILTER"));
}

TEST_F(Filters, SelectionFilterFollowsTheFlag)
{
    const FilterSelection filter;
    TestObject object;
    EXPECT_FALSE(filter.accepts(&object));
    object.selected_ = true;
    EXPECT_TRUE(filter.accepts(&object));
    EXPECT_FALSE(filter.accepts(nullptr));
    EXPECT_EQ(filter.name(), QByteArray("FILTERS SELECTED OBJECT"));
}

TEST_F(Filters, CollectionModes)
{
    TestObject object;
    // With no filters appended, an all-collection accepts everything including null, while an
    // any-collection rejects.
    const FilterCol emptyAll(FilterCol::all, 4);
    const FilterCol emptyAny(FilterCol::any);
    EXPECT_TRUE(emptyAll.accepts(&object));
    EXPECT_TRUE(emptyAll.accepts(nullptr));
    EXPECT_FALSE(emptyAny.accepts(&object));

    const Filter yes;
    const FilterSelection selected;
    FilterCol all(FilterCol::all);
    // append takes a non-const pointer, so the const locals are cast; the collection does not
    // delete them.
    all.append(const_cast<Filter *>(&yes));
    all.append(const_cast<FilterSelection *>(&selected));
    FilterCol any(FilterCol::any);
    any.append(const_cast<FilterSelection *>(&selected));
    any.append(const_cast<Filter *>(&yes));
    FilterCol other(7);   // any mode but 1 means all
    other.append(const_cast<FilterSelection *>(&selected));

    // The object is unselected: all fails on the selection filter, any passes on the plain one,
    // and other behaves like all.
    EXPECT_FALSE(all.accepts(&object));
    EXPECT_TRUE(any.accepts(&object));
    EXPECT_FALSE(other.accepts(&object));
    object.selected_ = true;
    EXPECT_TRUE(all.accepts(&object));
    EXPECT_TRUE(other.accepts(&object));
    EXPECT_EQ(all.name(), QByteArray("FILTER COLLLECTION"));
}

TEST_F(Filters, KindFilterUsesTheInstalledRecognisers)
{
    LineObject line(Color(Color::red));
    TextObject text;
    TestObject plain;
    const FilterCadObject lines(FilterCadObject::lines);
    const FilterCadObject texts(FilterCadObject::texts);
    // A kind with no recognizer installed rejects every object.
    EXPECT_FALSE(lines.accepts(&line));   // nothing installed yet

    FilterCadObject::setRecognizer(FilterCadObject::lines, isLine);
    FilterCadObject::setRecognizer(FilterCadObject::texts, isText);
    // Kind 9 lies outside the table, so the install is dropped and recognizer(9) stays null
    // further down.
    FilterCadObject::setRecognizer(9, isText);   // ignored
    EXPECT_TRUE(lines.accepts(&line));
    EXPECT_FALSE(lines.accepts(&text));
    EXPECT_FALSE(lines.accepts(&plain));
    EXPECT_FALSE(lines.accepts(nullptr));
    EXPECT_TRUE(texts.accepts(&text));
    // No recognizer is installed for images here, so even a line is rejected.
    EXPECT_FALSE(FilterCadObject(FilterCadObject::images).accepts(&line));
    EXPECT_EQ(FilterCadObject::recognizer(9), nullptr);
    EXPECT_EQ(lines.name(), QByteArray("FILTER CAD_OBJECT"));
}

TEST_F(Filters, KindOutsideTheTableAcceptsEverything)
{
    TestObject plain;
    // Kinds outside the table accept anything, even null. This is the opposite of an in-table kind
    // that has no recognizer.
    for (int kind : {7, 5, -1}) {
        const FilterCadObject filter(kind);
        EXPECT_TRUE(filter.accepts(&plain)) << kind;
        EXPECT_TRUE(filter.accepts(nullptr)) << kind;
    }
}

TEST_F(Filters, ColourFilterTakesOnlyColouredLines)
{
    // Color(255, 0, 0) must compare equal to Color::red for the match further down to hold.
    LineObject red(Color(255, 0, 0));
    LineObject blue(Color(Color::blue));
    TestObject plain;
    const FilterColor filter(Color(Color::red));
    EXPECT_FALSE(filter.accepts(&red));   // no reader installed
    FilterColor::setColorReader(lineColor);
    EXPECT_TRUE(filter.accepts(&red));
    EXPECT_FALSE(filter.accepts(&blue));
    EXPECT_FALSE(filter.accepts(&plain));
    EXPECT_FALSE(filter.accepts(nullptr));
    EXPECT_EQ(filter.name(), QByteArray("FILTER COLOR"));
}

TEST_F(Filters, SelectionAndKindCombinedInAScene)
{
    FilterCadObject::setRecognizer(FilterCadObject::lines, isLine);
    FilterCol *both = new FilterCol(FilterCol::all, 2);
    both->append(new FilterSelection);   // deleted at the end: FilterCol owns none
    both->append(new FilterCadObject(FilterCadObject::lines));
    Scene scene(both);
    pool().addRefCol(&scene);
    LineObject line(Color(Color::red));
    TextObject text;
    {
        UpdateLock lock;
        // Both objects are selected, but only the line passes the kind filter, so the scene ends
        // up holding one object.
        line.setSelected(true);
        text.setSelected(true);
    }
    ASSERT_EQ(scene.count(), 1);
    EXPECT_EQ(scene.object(0), &line);
    // The appended filters are freed and the list is emptied while the scene still holds the
    // collection.
    for (Filter *f : both->filters_)
        delete f;
    both->filters_.clear();
}
