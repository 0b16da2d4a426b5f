/*
 * Covers the stored attribute layer: number text functions that write the shortest exact form and
 * read like strtod in the C locale, NUM and STR attribute values, StoredItem's ordered attribute
 * list, and the StoredFactory singleton, which turns a record into an object by asking registered
 * prototypes in order. Recorder is a minimal StoredObject that accepts only records naming its own
 * entity and counts its builds. The fixture empties the factory's prototype list before and after
 * each test, so stack-allocated prototypes never stay registered.
 */
#include "OrxStoredAttrNUM.h"
#include "OrxStoredAttrSTR.h"
#include "OrxStoredFactory.h"
#include "OrxStoredItem.h"
#include "OrxStoredNumber.h"
#include "OrxStoredObject.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

std::string numbersOf(const Orx::StoredAttrNUM &attr)
{
    // Joins the values with std::to_string, which prints six decimals, so 1 appears as "1.000000".
    std::string text;
    for (double v : attr.values())
        text += (text.empty() ? "" : "|") + std::to_string(v);
    return text;
}

TEST(StoredNumber, WritesTheShortestExactForm)
{
    // Exponents keep at least two digits, the sign of zero is kept, and non-finite values print as
    // nan, inf and -inf.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.5, "0.5"},
        {100, "100"},
        {1e-5, "1e-05"},
        {1e-7, "1e-07"},
        {0.1, "0.1"},
        {-2.25, "-2.25"},
        {1e20, "1e+20"},
        {1234567, "1234567"},
        {123.456789, "123.456789"},
        {1234567.891, "1234567.891"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-0.0, "-0"},
        {0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Orx::storedNumberText(c.value).toStdString(), c.text) << c.text;
}

TEST(StoredNumber, EveryFiniteDoubleReadsBackExactly)
{
    // A fixed seed keeps the random values the same on every run.
    std::mt19937_64 random(20240611);
    std::vector<double> values = {std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::max(), 0.1 + 0.2, 1e15 + 0.3};
    for (int i = 0; i < 2000; ++i) {
        const double candidate = [&] {
            // Random bit patterns reach every exponent, subnormals included; patterns that are NaN
            // or infinite are skipped.
            uint64_t bits = random();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            return d;
        }();
        if (std::isfinite(candidate))
            values.push_back(candidate);
        // Each round also adds one value from a moderate range.
        values.push_back(std::uniform_real_distribution<double>(-1e6, 1e6)(random));
    }
    for (double v : values) {
        const QString text = Orx::storedNumberText(v);
        bool ok = false;
        EXPECT_EQ(Orx::storedNumberValue(text, &ok), v) << text.toStdString();
        EXPECT_TRUE(ok);
        // No shortest form needs more than 24 characters.
        EXPECT_LE(text.size(), 24);
    }
}

TEST(StoredNumber, SixDigitForm)
{
    // This form rounds to six significant digits, unlike storedNumberText, and switches to an
    // exponent for 1234567.
    EXPECT_EQ(Orx::numberTextG6(1234567).toStdString(), "1.23457e+06");
    EXPECT_EQ(Orx::numberTextG6(123.456789).toStdString(), "123.457");
    EXPECT_EQ(Orx::numberTextG6(1e-5).toStdString(), "1e-05");
    EXPECT_EQ(Orx::numberTextG6(100).toStdString(), "100");
    EXPECT_EQ(Orx::numberTextG6(-0.0).toStdString(), "-0");
}

TEST(StoredNumber, ReadsLikeStrtodAndRefusesNonFinite)
{
    // Leading blanks are skipped and trailing text is ignored; an exponent without digits stops
    // before the e, so "1e" gives 1. Infinity, NaN, out-of-range values and text that does not
    // start with a number give 0 with ok false.
    const struct {
        const char *text;
        double value;
        bool ok;
    } cases[] = {
        {"12", 12, true},        {" \t12abc", 12, true}, {"+3", 3, true},
        {"-2.5e3", -2500, true}, {".5", 0.5, true},      {"5.", 5, true},
        {"1e", 1, true},         {"1e+", 1, true},       {"0.1", 0.1, true},
        {"abc", 0, false},       {"", 0, false},         {"-", 0, false},
        {"+-1", 0, false},       {"inf", 0, false},      {"-infinity", 0, false},
        {"nan", 0, false},       {"1e400", 0, false},    {"-1e400", 0, false},
        {"\xC2\xB5" "5", 0, false},
    };
    for (const auto &c : cases) {
        // ok starts as the opposite of the expected result, so a call that never sets it fails the
        // check.
        bool ok = !c.ok;
        EXPECT_EQ(Orx::storedNumberValue(QString::fromUtf8(c.text), &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST(StoredNumber, ClampsToInt)
{
    // Truncates toward zero, saturates at the int limits and maps NaN to 0.
    EXPECT_EQ(Orx::clampToInt(7.9), 7);
    EXPECT_EQ(Orx::clampToInt(-7.9), -7);
    EXPECT_EQ(Orx::clampToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(Orx::clampToInt(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(Orx::clampToInt(std::numeric_limits<double>::infinity()),
              std::numeric_limits<int>::max());
    EXPECT_EQ(Orx::clampToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(StoredNumber, IgnoresTheProcessLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE"))
        GTEST_SKIP() << "German locale not installed";
    const QString written = Orx::storedNumberText(1234.5);
    const double read = Orx::storedNumberValue(QStringLiteral("0.25"));
    // A NUM attribute reads its pieces with the same locale-independent parser.
    const QString attrText = Orx::StoredAttrNUM("p", QStringLiteral("1.5 2,5")).valueText();
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(written, QStringLiteral("1234.5"));
    EXPECT_EQ(read, 0.25);
    EXPECT_EQ(attrText, QStringLiteral("1.5 2"));   // "2,5" reads as 2, as strtod does in C
}

TEST(StoredAttrNUM, ReadsPiecesAndSkipsEmptyOnes)
{
    // Blanks separate the pieces, and runs of blanks or blanks at the edges make no piece. A piece
    // that fails to parse still counts as 0, as x, nan and 1e999 do, so positions are kept.
    const struct {
        const char *text;
        const char *numbers;
    } cases[] = {
        {"1 2", "1.000000|2.000000"},
        {"1  2", "1.000000|2.000000"},
        {"  1 2  ", "1.000000|2.000000"},
        {"", ""},
        {"   ", ""},
        {"12abc x 3", "12.000000|0.000000|3.000000"},
        {"nan 1e999 4", "0.000000|0.000000|4.000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbersOf(Orx::StoredAttrNUM("n", QString::fromLatin1(c.text))), c.numbers)
            << c.text;

    // With ',' as the separator, the empty piece between the two commas is skipped.
    Orx::StoredAttrNUM commas("n", QStringLiteral("1,,2"), QLatin1Char(','));
    EXPECT_EQ(numbersOf(commas), "1.000000|2.000000");
}

TEST(StoredAttrNUM, ValuesOutOfRangeAreZero)
{
    Orx::StoredAttrNUM attr("point", QString());
    EXPECT_EQ(attr.count(), 0);
    EXPECT_EQ(attr.valueText(), QString());
    attr.append(1);
    attr.append(2.5);
    EXPECT_EQ(attr.valueText(), QStringLiteral("1 2.5"));
    // Index -1 and index count() both lie outside the values and read 0.
    EXPECT_EQ(attr.value(-1), 0.0);
    EXPECT_EQ(attr.value(attr.count()), 0.0);
    EXPECT_EQ(attr.value(1), 2.5);

    Orx::StoredAttrNUM huge("color", QStringLiteral("1e12 -1e12 255.9"));
    // intValue clamps like clampToInt: 1e12 saturates, 255.9 truncates to 255, and index 3 is past
    // the end and gives 0.
    EXPECT_EQ(huge.intValue(0), std::numeric_limits<int>::max());
    EXPECT_EQ(huge.intValue(1), std::numeric_limits<int>::min());
    EXPECT_EQ(huge.intValue(2), 255);
    EXPECT_EQ(huge.intValue(3), 0);
}

TEST(StoredAttrNUM, WrittenTextReadsBackTheSameNumbers)
{
    Orx::StoredAttrNUM attr("point");
    for (double v : {0.1, 1234567.891, -1e-7, 1.0 / 3.0, 100.0})
        attr.append(v);
    const QString once = attr.valueText();
    // Each value uses its shortest exact form, and the values are joined by single blanks.
    EXPECT_EQ(once, QStringLiteral("0.1 1234567.891 -1e-07 0.3333333333333333 100"));
    const Orx::StoredAttrNUM back("point", once);
    EXPECT_EQ(back.values(), attr.values());
    EXPECT_EQ(back.valueText(), once);
}

TEST(StoredAttr, KindsAndCasts)
{
    Orx::StoredAttrNUM number("size", 1000.0);
    Orx::StoredAttrSTR text("entity", QStringLiteral("symbol"));
    Orx::StoredAttr &n = number;
    Orx::StoredAttr &t = text;
    // type() is 1 for a number attribute and 0 for a string one; each getAs cast returns the
    // object itself for its own kind and null otherwise.
    EXPECT_EQ(n.type(), 1);
    EXPECT_EQ(t.type(), 0);
    EXPECT_EQ(n.getAsNUM(), &number);
    EXPECT_EQ(n.getAsSTR(), nullptr);
    EXPECT_EQ(t.getAsSTR(), &text);
    EXPECT_EQ(t.getAsNUM(), nullptr);
    EXPECT_EQ(n.valueText(), QStringLiteral("1000"));
    EXPECT_EQ(t.valueText(), QStringLiteral("symbol"));
    EXPECT_EQ(n.name(), QByteArray("size"));
}

TEST(StoredItem, AttributesByIndexAndOccurrence)
{
    Orx::StoredItem item;
    EXPECT_EQ(item.last(), nullptr);
    EXPECT_EQ(item.attr(0), nullptr);
    item.appendSTR("type", QStringLiteral("entity"));
    auto *first = new Orx::StoredAttrNUM("point", QStringLiteral("1 2"));
    item.append(first);
    Orx::StoredAttrNUM *second = item.appendNUM("point", 3);
    item.appendSTR("Point", QStringLiteral("x"));

    EXPECT_EQ(item.count(), 4);
    // get counts only exact name matches: "Point" is not a further point, and occurrence 1 is the
    // one added by appendNUM.
    EXPECT_EQ(item.get("point"), first);
    EXPECT_EQ(item.get("point", 1), second);
    EXPECT_EQ(item.get("point", 2), nullptr);
    EXPECT_EQ(item.get("point", -1), nullptr);
    EXPECT_EQ(item.get("missing"), nullptr);
    EXPECT_EQ(item.attr(1), first);
    EXPECT_EQ(item.attr(4), nullptr);
    EXPECT_EQ(item.last()->name(), QByteArray("Point"));

    // After clear the item is empty again and last() is null.
    item.clear();
    EXPECT_EQ(item.count(), 0);
    EXPECT_EQ(item.last(), nullptr);
}

// A kind that accepts records whose "entity" is its own name.
class Recorder : public Orx::StoredObject
{
public:
    explicit Recorder(const char *entity, int result = 1) : entity_(entity), result_(result) {}

    // Returns 0 to decline a record; otherwise it counts the build and returns its configured
    // result.
    int load(Orx::StoredItem *item, Orx::GFile *) override
    {
        const Orx::StoredAttr *type = item->get("type");
        const Orx::StoredAttr *entity = item->get("entity");
        if (!type || !entity || type->valueText() != QLatin1String("entity")
            || entity->valueText() != QLatin1String(entity_))
            return 0;
        ++built_;
        return result_;
    }

    const char *entity_;
    int result_;
    int built_ = 0;
};

class StoredFactoryTest : public ::testing::Test
{
protected:
    // The factory is a process-wide singleton and the Recorders are stack objects, so each test
    // starts and ends with an empty list.
    void SetUp() override { Orx::StoredFactory::instance().resetPrototypes(); }
    void TearDown() override { Orx::StoredFactory::instance().resetPrototypes(); }

    static std::unique_ptr<Orx::StoredItem> record(const char *entity)
    {
        auto item = std::make_unique<Orx::StoredItem>();
        item->appendSTR("type", QStringLiteral("entity"));
        item->appendSTR("entity", QString::fromLatin1(entity));
        return item;
    }
};

TEST_F(StoredFactoryTest, FirstAcceptingPrototypeBuilds)
{
    Orx::StoredFactory &factory = Orx::StoredFactory::instance();
    // early and late accept the same entity, so registration order decides which one builds.
    Recorder line("line"), early("symbol", 5), late("symbol", 9);
    EXPECT_FALSE(early.isPrototype());
    factory.addPrototype(&line);
    factory.addPrototype(&early);
    factory.addPrototype(&late);
    factory.addPrototype(&early);   // once only
    EXPECT_EQ(factory.prototypes().size(), 3);
    EXPECT_TRUE(early.isPrototype());

    auto symbol = record("symbol");
    // create returns the first nonzero load result, 5 from early, and does not ask late.
    EXPECT_EQ(factory.create(symbol.get(), nullptr), 5);
    EXPECT_EQ(early.built_, 1);
    EXPECT_EQ(late.built_, 0);
    EXPECT_EQ(line.built_, 0);
    EXPECT_EQ(symbol->count(), 2);   // the record stays the caller's

    auto unknown = record("arc");
    // No prototype accepts arc, and an empty item has no type, so both give 0 and build nothing.
    EXPECT_EQ(factory.create(unknown.get(), nullptr), 0);
    Orx::StoredItem empty;
    EXPECT_EQ(factory.create(&empty, nullptr), 0);
    EXPECT_EQ(line.built_ + early.built_ + late.built_, 1);
}

TEST_F(StoredFactoryTest, ResetAndDestroyedPrototypesLeaveTheList)
{
    Orx::StoredFactory &factory = Orx::StoredFactory::instance();
    Recorder kept("line");
    factory.addPrototype(&kept);
    {
        Recorder shortLived("line");
        factory.addPrototype(&shortLived);
        EXPECT_EQ(factory.prototypes().size(), 2);
    }
    // Destroying a registered prototype removes it from the list, so create never reaches the
    // destroyed object.
    EXPECT_EQ(factory.prototypes().size(), 1);
    auto line = record("line");
    EXPECT_EQ(factory.create(line.get(), nullptr), 1);
    EXPECT_EQ(kept.built_, 1);

    // A copy of a prototype is an ordinary object.
    Recorder copy(kept);
    EXPECT_FALSE(copy.isPrototype());

    // resetPrototypes empties the list and clears isPrototype on the objects that were in it.
    factory.resetPrototypes();
    EXPECT_TRUE(factory.prototypes().isEmpty());
    EXPECT_FALSE(kept.isPrototype());
    EXPECT_EQ(factory.create(line.get(), nullptr), 0);
}

} // namespace
