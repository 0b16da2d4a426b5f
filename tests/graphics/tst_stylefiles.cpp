/*
 * Tests how StyleCol reads symbol libraries from key-value text: records are separated by blank
 * lines, a "type: symbol" record with an id starts a style, and each "type: sitem" record adds one
 * drawing item to that style's symbol. The helpers parse text straight into a collection and reach
 * a style's items through its first symbol feature. Cases cover defaults, where items go before
 * any header, rejected style names, loading a folder of files, numbers under a comma locale, a
 * symbol's bounding box and the files in the resource folder.
 */
#include "OrxKeyValueFile.h"
#include "OrxStyle.h"
#include "OrxStyleCol.h"
#include "OrxSymbol.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

using namespace Orx;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    // A failed ASSERT here returns only from this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is closed, and its data written, when f goes out of scope.
    f.write(content);
}

const Symbol *symbolOf(const Style *style)
{
    if (!style)
        return nullptr;
    // The first feature that is a symbol wins; a style without one gives nullptr.
    for (const Sfeat *feature : style->features_) {
        if (const SfeatSymbol *s = feature->asSymbol())
            return s->symbol_;
    }
    return nullptr;
}

template <class T>
const T *itemAt(const Style *style, int i)
{
    const Symbol *symbol = symbolOf(style);
    // dynamic_cast yields nullptr when item i is of another kind, so the tests' ASSERT_TRUE also
    // checks the kind.
    return symbol ? dynamic_cast<const T *>(symbol->items_.get(i)) : nullptr;
}

void loadText(StyleCol &lib, const QString &text)
{
    KeyValueFile file;
    file.parse(text);
    lib.load(file, 1.0);
}

} // namespace

TEST(StyleFile, HeaderAndItemsMakeOneSymbol)
{
    StyleCol lib;
    loadText(lib, "type: symbol\nid: arrow\n\n"
                  "type: sitem\nsitem: line\npoint-num: 0 0\npoint-num: 0.002 0.001\npoint-num: 0.004 0\n\n"
                  "type: sitem\nsitem: circle\nradius: 1\nfill: false\n");
    // One header plus two items make one style with a single symbol feature.
    ASSERT_EQ(lib.count(), 1);
    const Style *arrow = lib.find("arrow");
    ASSERT_TRUE(arrow);
    ASSERT_EQ(arrow->features_.count(), 1);
    ASSERT_EQ(symbolOf(arrow)->items_.count(), 2);

    const auto *line = itemAt<SitemLine>(arrow, 0);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->points_.count(), 3);
    EXPECT_EQ(line->points_.points().at(1), Point2F(0.002, 0.001));
    // No width key was given, so each item takes its default: 0.002 for the line, 0.005 for the
    // circle.
    EXPECT_DOUBLE_EQ(line->width_, 0.002);
    EXPECT_FALSE(line->points_.closed());
    EXPECT_EQ(line->color_, Color(Color::black));

    const auto *circle = itemAt<SitemCircle>(arrow, 1);
    ASSERT_TRUE(circle);
    // Without a center key the circle sits at the origin.
    EXPECT_EQ(circle->center_, Point2F(0, 0));
    EXPECT_DOUBLE_EQ(circle->radius_, 1.0);
    EXPECT_DOUBLE_EQ(circle->width_, 0.005);
    EXPECT_FALSE(circle->fill_);
}

TEST(StyleFile, RecordRules)
{
    StyleCol lib;
    loadText(lib,
             // Before any header: into the style "implicit".
             "type: sitem\nsitem: circle\nfill: False\ncolor: 255,128,0\n\n"
             "type: symbol\n\n"   // no id: the items go on into the last style
             "type: sitem\nsitem: line\n\n"
             "type: Sitem\nsitem: line\n\n"   // type is case-sensitive
             "sitem: line\n\n"
             "type: sitem\nsitem: polygon\n\n"
             "type: sitem\nsitem: area\ncolor: red\npoint-num: 1 2\npoint-num: 3\npoint-num: x 4\npoint-num:\npoint-num: 9 9\n\n"
             "type: sitem\nsitem: text\ntext: N 1\nheight: 3.5\npoint-num: 0.001 0.002\nwidth: 7\n");
    // In order: the first circle starts "implicit", the header without an id opens nothing new,
    // the plain line joins implicit, the "Sitem", untyped and polygon records add nothing, then
    // area and text follow, giving 4 items.
    ASSERT_EQ(lib.count(), 1);
    const Style *implicit = lib.style(0);
    EXPECT_EQ(implicit->name_, QByteArray("implicit"));
    ASSERT_EQ(symbolOf(implicit)->items_.count(), 4);

    const auto *circle = itemAt<SitemCircle>(implicit, 0);
    ASSERT_TRUE(circle);
    EXPECT_TRUE(circle->fill_);   // only "false" exactly makes an outline
    // With no radius key the circle takes 2.0.
    EXPECT_DOUBLE_EQ(circle->radius_, 2.0);
    EXPECT_EQ(circle->color_, Color(255, 128, 0));

    const auto *empty = itemAt<SitemLine>(implicit, 1);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->points_.count(), 0);

    // Vertices until the first empty "point-num"; short or bad values read
    // as far as they go.
    const auto *area = itemAt<SitemArea>(implicit, 2);
    ASSERT_TRUE(area);
    ASSERT_EQ(area->points_.count(), 3);
    EXPECT_EQ(area->points_.points().at(0), Point2F(1, 2));
    // "point-num: 3" comes out as (0, 0) and "x 4" as (0, 4); the empty value ends the list, so "9
    // 9" is never read.
    EXPECT_EQ(area->points_.points().at(1), Point2F(0, 0));
    EXPECT_EQ(area->points_.points().at(2), Point2F(0, 4));
    EXPECT_TRUE(area->points_.closed());
    EXPECT_EQ(area->color_, Color(Color::red));

    const auto *text = itemAt<SitemText>(implicit, 3);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text_, QString("N 1"));
    EXPECT_DOUBLE_EQ(text->height_, 3.5);
    EXPECT_EQ(text->position_, Point2F(0.001, 0.002));
    // Without alignment keys the text item has alignH 0 and alignV 1.
    EXPECT_EQ(text->alignH_, 0);
    EXPECT_EQ(text->alignV_, 1);
}

TEST(StyleFile, ItemsBeforeTheFirstHeaderGoIntoVoid)
{
    StyleCol lib;
    // addDefault supplies a "void" style that already holds one item.
    lib.addDefault();
    loadText(lib, "type: sitem\nsitem: circle\nradius: 4\n\ntype: symbol\nid: next\n");
    // With a default present, items before any header go into "void" instead of a new "implicit"
    // style, so the count is void plus next.
    ASSERT_EQ(lib.count(), 2);
    ASSERT_EQ(symbolOf(lib.find("void"))->items_.count(), 2);
    // The loaded circle follows the default item, at index 1.
    EXPECT_TRUE(itemAt<SitemCircle>(lib.find("void"), 1));
}

// A style name travels in command lines and panel texts; one that would
// break them is refused, and so are the items that belong to it.
TEST(StyleFile, UnsafeNamesAreSkippedWithTheirItems)
{
    const char *bad[] = {"two words", "a;b", "say\"", "it's", "a/b", "a\\b", "tab\tx", "bell\x07"};
    for (const char *name : bad) {
        StyleCol lib;
        // The rejected style sits between two good ones; a count of 2 shows it is dropped, and one
        // item each in good and after shows its circle and line are dropped too instead of going
        // to a neighbour.
        loadText(lib, QString("type: symbol\nid: good\n\ntype: sitem\nsitem: circle\n\n"
                              "type: symbol\nid: %1\n\ntype: sitem\nsitem: circle\n\ntype: sitem\nsitem: line\n\n"
                              "type: symbol\nid: after\n\ntype: sitem\nsitem: area\n")
                          .arg(QString::fromUtf8(name)));
        ASSERT_EQ(lib.count(), 2) << name;
        EXPECT_EQ(symbolOf(lib.find("good"))->items_.count(), 1) << name;
        EXPECT_EQ(symbolOf(lib.find("after"))->items_.count(), 1) << name;
    }
    // Non-ASCII letters, digits and underscore are accepted; an empty name is not.
    EXPECT_TRUE(StyleCol::isSafeStyleName(QString::fromUtf8("šipka_1")));
    EXPECT_FALSE(StyleCol::isSafeStyleName(QString()));
}

TEST(StyleFile, FolderLoadsOrxFilesInNameOrderAsUtf8)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath("b.orx"), "type: symbol\nid: mark\n\ntype: sitem\nsitem: circle\nradius: 2\n");
    writeFile(dir.filePath("a.orx"), "type: symbol\nid: mark\n\ntype: sitem\nsitem: circle\nradius: 1\n\n"
                                     "type: symbol\nid: \xc5\xa1ipka\n\ntype: sitem\nsitem: line\n");
    writeFile(dir.filePath("c.txt"), "type: symbol\nid: ignored\n");
    // The "nested" style must stay absent, so a folder is not loaded even when named like an .orx
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub.orx"));
    writeFile(dir.filePath("sub.orx/d.orx"), "type: symbol\nid: nested\n");

    StyleCol lib;
    // loadPath on a folder returns the number of files loaded, here a.orx and b.orx; c.txt is
    // skipped.
    EXPECT_EQ(lib.loadPath(dir.path()), 2);
    // Three styles: mark and the second style from a.orx, then mark again from b.orx, so a
    // repeated name is kept twice.
    ASSERT_EQ(lib.count(), 3);
    // find returns the earlier mark, radius 1 from a.orx, because files load in name order.
    EXPECT_DOUBLE_EQ(itemAt<SitemCircle>(lib.find("mark"), 0)->radius_, 1.0);   // a.orx first
    EXPECT_TRUE(lib.find(QString::fromUtf8("šipka").toUtf8()));
    EXPECT_EQ(lib.find("ignored"), nullptr);
    EXPECT_EQ(lib.find("nested"), nullptr);

    // A missing path loads nothing and leaves the three styles as they were.
    EXPECT_EQ(lib.loadPath(dir.filePath("missing.orx")), 0);
    EXPECT_EQ(lib.count(), 3);
}

TEST(StyleFile, NumbersIgnoreTheLocale)
{
    // setlocale's result can be overwritten by the next call, so it is copied into a string.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale changes nothing, so skipping needs no restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not available";
    StyleCol lib;
    // de_DE writes decimals with a comma, so parsing that follows the locale would misread 0.0005
    // and 0.25.
    loadText(lib, "type: symbol\nid: n\n\ntype: sitem\nsitem: line\nwidth: 0.0005\npoint-num: 0.25 -1.5\n");
    // The locale is restored right after loading, before any ASSERT can end the test and leave it
    // set.
    std::setlocale(LC_ALL, old.c_str());
    const auto *line = itemAt<SitemLine>(lib.find("n"), 0);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->width_, 0.0005);
    EXPECT_EQ(line->points_.points().at(0), Point2F(0.25, -1.5));
}

TEST(Symbol, BoundingBoxInMillimetres)
{
    Symbol symbol;
    EXPECT_TRUE(symbol.boundingBox().isEmpty());
    // Item coordinates are metres and the box comes out in millimetres: the line's 0.003 and 0.002
    // give maxX 3.0 and maxY 2.0.
    auto *line = new SitemLine(Color(), 0.0002);
    line->points_.append(Point2F(0.001, 0));
    line->points_.append(Point2F(0.003, 0.002));
    symbol.items_.add(line);
    symbol.items_.add(new SitemCircle(Point2F(5, 5), -0.5, Color(), true, 0));
    symbol.items_.add(new SitemLine(Color(), 0.0002));   // no vertices: no extent
    const Box2 box = symbol.boundingBox();
    // The line alone would give minima of 1.0 and 0, so the -0.5 minima come from the circle item.
    EXPECT_DOUBLE_EQ(box.minX(), -0.5);
    EXPECT_DOUBLE_EQ(box.maxX(), 3.0);
    EXPECT_DOUBLE_EQ(box.minY(), -0.5);
    EXPECT_DOUBLE_EQ(box.maxY(), 2.0);
}

// The files the program ships with.
TEST(StyleFile, ShippedLibraries)
{
    // CADORX_SOURCE_DIR is joined to the literal by string-literal concatenation, so the build
    // must define it as a string literal.
    const QString root = QStringLiteral(CADORX_SOURCE_DIR "/resource");
    StyleCol symbols;
    // Only this collection gets addDefault; begins and ends must not contain "void".
    symbols.addDefault();
    // A single file path counts as one loaded file; the symbols folder must yield at least one.
    EXPECT_EQ(symbols.loadPath(root + "/styles/symbols.orx"), 1);
    EXPECT_GE(symbols.loadPath(root + "/symbols"), 1);
    StyleCol begins;
    EXPECT_EQ(begins.loadPath(root + "/styles/symbols_line_beg.orx"), 1);
    StyleCol ends;
    EXPECT_EQ(ends.loadPath(root + "/styles/symbols_line_end.orx"), 1);

    for (const char *name : {"void", "point", "agregation", "inheritance"}) {
        const Style *style = symbols.find(name);
        ASSERT_TRUE(style) << name;
        EXPECT_EQ(style->name_, QByteArray(name));
    }
    for (const StyleCol *lib : {&begins, &ends}) {
        for (const char *name : {"arrow", "tick", "dot"})
            EXPECT_TRUE(lib->find(name)) << name;
        EXPECT_EQ(lib->find("void"), nullptr);
    }
    // Every shipped style draws something and has a usable name.
    for (const StyleCol *lib : {&symbols, &begins, &ends}) {
        for (int i = 0; i < lib->count(); ++i) {
            const Style *style = lib->style(i);
            // A name of "implicit" would mean a file put items before its first header.
            EXPECT_NE(style->name_, QByteArray("implicit"));
            EXPECT_TRUE(StyleCol::isSafeStyleName(QString::fromUtf8(style->name_)));
            const Symbol *symbol = symbolOf(style);
            // ASSERT stops the whole test at the first style without a symbol.
            ASSERT_TRUE(symbol) << style->name_.constData();
            EXPECT_GT(symbol->items_.count(), 0) << style->name_.constData();
            EXPECT_FALSE(symbol->boundingBox().isEmpty()) << style->name_.constData();
        }
    }
}
