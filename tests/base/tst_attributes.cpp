/*
 * Tests the numeric and string attribute types and the collection that holds them. AttrNUM is
 * built either from separate numbers or from colon-separated text. It keeps its values as doubles
 * read at single precision and prints them space-separated. AttrSTR keeps its text as given.
 * getAsNUM and getAsSTR act as a checked downcast that gives nullptr for the other kind, and
 * AttrCol finds attributes by exact name plus an occurrence index.
 */
#include "OrxAttrCol.h"
#include "OrxAttrNUM.h"
#include "OrxAttrSTR.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

namespace {

TEST(Attr, NumberValuesAndBounds)
{
    // All three numbers become values. type() reports 1 for a number attribute, against 0 for the
    // string one further down. Indexes outside 0..count-1 read as 0.0 rather than failing.
    Orx::AttrNUM a(QStringLiteral("color"), 1, 2, 3);
    EXPECT_EQ(a.type(), 1);
    EXPECT_EQ(a.count(), 3);
    EXPECT_EQ(a.value(2), 3.0);
    EXPECT_EQ(a.value(-1), 0.0);
    EXPECT_EQ(a.value(3), 0.0);
    EXPECT_EQ(a.getAsNUM(), &a);
    EXPECT_EQ(a.getAsSTR(), nullptr);
}

TEST(Attr, NumbersFromText)
{
    struct Case
    {
        const char *text;
        QVector<double> want;
    };
    // Empty fields between colons are skipped and leading spaces are allowed. A field with
    // trailing letters keeps its leading number, while a field with no number gives 0, so "4abc:x"
    // yields {4, 0}.
    const Case cases[] = {
        {"", {}},
        {":::", {}},
        {"1:2.5", {1, 2.5}},
        {"::-3e2::", {-300}},
        {" 0.1", {double(0.1f)}},
        {"4abc:x", {4, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Orx::AttrNUM(QStringLiteral("n"), QString::fromUtf8(c.text)).values(), c.want)
            << c.text;
    // Single precision widened: one tenth is not 0.1 exactly.
    EXPECT_NEAR(Orx::AttrNUM(QStringLiteral("n"), QStringLiteral("0.1")).value(0),
                0.100000001490116, 1e-15);
}

TEST(Attr, ValueText)
{
    // 1234567 prints with six significant digits as 1.23457e+06, and 0.1 prints back as 0.1
    // despite being stored at single precision.
    EXPECT_EQ(Orx::AttrNUM(QStringLiteral("n"), 255, 0.1, 1234567).valueText(),
              QStringLiteral("255 0.1 1.23457e+06"));
    EXPECT_EQ(Orx::AttrNUM(QStringLiteral("n"), QString()).valueText(), QString());
    EXPECT_EQ(Orx::AttrSTR(QStringLiteral("s"), QStringLiteral("a b")).valueText(),
              QStringLiteral("a b"));
}

TEST(Attr, NumbersIgnoreProcessLocale)
{
    // A German locale uses the comma as decimal separator, so "1,5" reading as 1 shows that
    // parsing and printing stay on the dot.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    Orx::AttrNUM a(QStringLiteral("n"), QStringLiteral("2.5:1,5"));
    EXPECT_EQ(a.values(), (QVector<double> {2.5, 1}));
    EXPECT_EQ(a.valueText(), QStringLiteral("2.5 1"));
    // The C locale is restored so later tests in the same process see the usual number format.
    std::setlocale(LC_ALL, "C");
}

TEST(Attr, CloneIsSeparate)
{
    Orx::AttrNUM a(QStringLiteral("pt"), 1, 2, 3);
    // clone() hands back a new heap object for the caller to own, hence the unique_ptr.
    std::unique_ptr<Orx::AttrBase> c(a.clone());
    ASSERT_NE(c->getAsNUM(), nullptr);
    EXPECT_NE(c.get(), &a);
    EXPECT_EQ(c->name(), QStringLiteral("pt"));
    EXPECT_EQ(c->getAsNUM()->values(), a.values());

    Orx::AttrSTR s(QStringLiteral("font"), QStringLiteral("Arial"));
    std::unique_ptr<Orx::AttrBase> cs(s.clone());
    ASSERT_NE(cs->getAsSTR(), nullptr);
    EXPECT_EQ(cs->type(), 0);
    EXPECT_EQ(cs->getAsSTR()->value(), QStringLiteral("Arial"));
}

TEST(Attr, ColFindsByNameAndOccurrence)
{
    Orx::AttrCol col;
    // An empty collection answers a lookup with nullptr.
    EXPECT_EQ(col.get(QStringLiteral("width"), 0), nullptr);
    auto *w1 = new Orx::AttrNUM(QStringLiteral("width"), 1);
    auto *name = new Orx::AttrSTR(QStringLiteral("name"), QStringLiteral("x"));
    auto *w2 = new Orx::AttrNUM(QStringLiteral("width"), 2);
    col.add(w1);
    col.add(name);
    col.add(w2);

    // The occurrence index counts only attributes of that name, so w2 is occurrence 1 though it
    // sits third; a negative index and a differently cased name find nothing.
    EXPECT_EQ(col.get(QStringLiteral("width"), 0), w1);
    EXPECT_EQ(col.get(QStringLiteral("width"), 1), w2);
    EXPECT_EQ(col.get(QStringLiteral("width"), 2), nullptr);
    EXPECT_EQ(col.get(QStringLiteral("width"), -1), nullptr);
    EXPECT_EQ(col.get(QStringLiteral("Width"), 0), nullptr);

    EXPECT_EQ(col.getAsNUM(QStringLiteral("width"), 1), w2);
    EXPECT_EQ(col.getAsNUM(QStringLiteral("name"), 0), nullptr);
    EXPECT_EQ(col.getAsSTR(QStringLiteral("width"), 0), nullptr);
    EXPECT_EQ(col.getAsSTR(QStringLiteral("name"), 0), name);

    // deleteAll() frees the three heap attributes added above, leaving the collection empty.
    col.deleteAll();
    EXPECT_EQ(col.count(), 0);
}

} // namespace
