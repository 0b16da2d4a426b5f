/*
 * Tests the paragraph editor: a column of paragraphs, each a list of text runs, with one cursor
 * whose position packs a paragraph index and a run index while the run holds the character offset
 * in cursorPos_. load and dump convert between the editor and a bracket notation, so each case
 * reads as start text, key names and expected text, and expectCursorConsistent checks that one run
 * holds the cursor and that the position names it. Other tests cover keys sent without a cursor,
 * splits and their formatting, cloning, the largest text size and position stepping over empty
 * paragraphs.
 */
#include "OrxPgraphColEditor.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Orx;

namespace {

// Paragraph text in a compact form: paragraphs separated by "/", each run in
// brackets, the cursor as "|". "[ab|][c]/[d]" is two paragraphs, the first
// with the runs "ab" (cursor after b) and "c", the second with "d".
void load(PgraphColEditor &editor, const QString &form)
{
    // Clearing and invalidating the position first means a form with no '|' leaves the editor
    // without any cursor.
    editor.clear();
    editor.cursor_.position_ = PgraphCursor::invalidPosition();
    const QStringList paragraphs = form.split(QLatin1Char('/'));
    // An empty part, as between the slashes of "[a]//[b]" or after a trailing slash, becomes a
    // paragraph with no runs.
    for (const QString &p : paragraphs) {
        auto *paragraph = new Pgraph;
        // Paragraphs and runs are created with new and handed to add; nothing here deletes them.
        editor.add(paragraph);
        // Each run must start with '[' at i and end with ']'; its text is mid(i + 1, close - i -
        // 1), so "[ab|]" at i 0 gives close 4 and "ab|".
        int i = 0;
        while (i < p.size()) {
            const int close = p.indexOf(QLatin1Char(']'), i);
            QString run = p.mid(i + 1, close - i - 1);
            const int bar = run.indexOf(QLatin1Char('|'));
            if (bar >= 0)
                run.remove(bar, 1);
            auto *item = new PgraphItemText(run);
            paragraph->add(item);
            if (bar >= 0) {
                // The offset is codePointCount of the text before the bar: for "ab|" that is 2.
                item->cursorPos_ = codePointCount(run.left(bar));
                // The position names the paragraph and run just added; a later '|' would overwrite
                // it, so forms carry at most one.
                editor.cursor_.position_ = PgraphCursor::makePosition(editor.count() - 1, paragraph->count() - 1);
            }
            i = close + 1;
        }
    }
}

// Prints the column back in load's notation and expects every item to be a text run, since each is
// read through asText().
std::string dump(const PgraphCol &col)
{
    QStringList paragraphs;
    for (Pgraph *paragraph : col) {
        QString p;
        for (PgraphItem *item : *paragraph)
            p += QLatin1Char('[') + item->asText()->textWithCursor() + QLatin1Char(']');
        paragraphs << p;
    }
    return paragraphs.join(QLatin1Char('/')).toStdString();
}

// The editor's position names the one run that holds the cursor.
void expectCursorConsistent(const PgraphColEditor &editor)
{
    // Counting holders catches both a lost cursor and a second run left holding one after a move
    // or split.
    int holders = 0;
    for (int p = 0; p < editor.count(); ++p) {
        for (int i = 0; i < editor.get(p)->count(); ++i) {
            if (editor.get(p)->get(i)->cursorPos_ != -1) {
                ++holders;
                EXPECT_EQ(editor.cursor_.position_, PgraphCursor::makePosition(p, i));
            }
        }
    }
    EXPECT_EQ(holders, 1);
}

// start is either a load form or "reset", keys go to processKey in order, and expected is the dump
// afterwards.
struct KeyCase
{
    const char *start;
    std::vector<const char *> keys;
    const char *expected;
};

class PgraphEditorKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(PgraphEditorKeys, KeyLinesChangeTextAndCursor)
{
    const KeyCase &c = GetParam();
    PgraphColEditor editor;
    // reset gives one paragraph with one empty run holding the cursor, shown as "[|]".
    if (QString::fromUtf8(c.start) == QLatin1String("reset"))
        editor.reset();
    else
        load(editor, QString::fromUtf8(c.start));
    for (const char *key : c.keys)
        editor.processKey(QString::fromUtf8(key));
    EXPECT_EQ(dump(editor), std::string(c.expected));
    expectCursorConsistent(editor);
}

// Some readings of the table: moving right from a run's end lands before the next run's first
// character, so "[ab|][cd]" becomes "[ab][|cd]"; left and right skip empty paragraphs; backspace
// at a run's start only moves to the previous run's end, and the next backspace deletes there;
// control characters in a typed string are dropped, so "a\tb\x1b\r" types "ab"; a key name in
// lower case is typed as plain text.
INSTANTIATE_TEST_SUITE_P(Table, PgraphEditorKeys, ::testing::Values(
    KeyCase{"reset", {"__BACKSPACE__"}, "[|]"},
    KeyCase{"reset", {"__LEFT__"}, "[|]"},
    KeyCase{"reset", {"__RIGHT__"}, "[|]"},
    KeyCase{"reset", {"a", "b", "__LEFT__"}, "[a|b]"},
    KeyCase{"reset", {"ab", "__LEFT__", "__LEFT__", "__LEFT__", "x"}, "[x|ab]"},
    // Across paragraphs and runs.
    KeyCase{"[a|]/[b]", {"__RIGHT__"}, "[a]/[|b]"},
    KeyCase{"[a]/[b|]", {"__RIGHT__"}, "[a]/[b|]"},
    KeyCase{"[ab][|cd]", {"__LEFT__"}, "[ab|][cd]"},
    KeyCase{"[ab|][cd]", {"__RIGHT__"}, "[ab][|cd]"},
    KeyCase{"[a]//[|b]", {"__LEFT__"}, "[a|]//[b]"},
    KeyCase{"[a|]//[b]", {"__RIGHT__"}, "[a]//[|b]"},
    KeyCase{"[a|]/", {"__RIGHT__"}, "[a|]/"},
    // Backspace stays inside a run; at a run's start it only steps back.
    KeyCase{"[abc|]", {"__BACKSPACE__"}, "[ab|]"},
    KeyCase{"[|a]/[b]", {"__BACKSPACE__"}, "[|a]/[b]"},
    KeyCase{"[a]/[|b]", {"__BACKSPACE__"}, "[a|]/[b]"},
    KeyCase{"[a]/[|b]", {"__BACKSPACE__", "__BACKSPACE__"}, "[|]/[b]"},
    KeyCase{"[ab][|]", {"__BACKSPACE__"}, "[ab|]"},
    // An emptied paragraph goes with its last run.
    KeyCase{"[a]/[|]", {"__BACKSPACE__"}, "[a|]"},
    KeyCase{"[a]/[|]/[c]", {"__BACKSPACE__"}, "[a|]/[c]"},
    // Enter splits any paragraph at the cursor, the last one too.
    KeyCase{"[ab|cd]/[x]", {"__ENTER__"}, "[ab]/[|cd]/[x]"},
    KeyCase{"[ab|cd][ef]/[x]", {"__ENTER__"}, "[ab]/[|cd][ef]/[x]"},
    KeyCase{"[ab|cd]", {"__ENTER__"}, "[ab]/[|cd]"},
    KeyCase{"[ab|]", {"__ENTER__"}, "[ab]/[|]"},
    KeyCase{"reset", {"a", "__ENTER__", "b"}, "[a]/[b|]"},
    // Insert starts a new run at the cursor.
    KeyCase{"[a|b]", {"__INSERT__"}, "[a][|][b]"},
    KeyCase{"[|ab]", {"__INSERT__"}, "[|][ab]"},
    KeyCase{"[ab|]", {"__INSERT__"}, "[ab][|]"},
    KeyCase{"[a|b]", {"__INSERT__", "x"}, "[a][x|][b]"},
    // Characters, not bytes or UTF-16 units.
    KeyCase{"[\xc3\xa9\xe2\x82\xac|]", {"__BACKSPACE__"}, "[\xc3\xa9|]"},
    KeyCase{"[a\xf0\x9f\x98\x80|]", {"__LEFT__"}, "[a|\xf0\x9f\x98\x80]"},
    KeyCase{"[a\xf0\x9f\x98\x80|]", {"__BACKSPACE__"}, "[a|]"},
    KeyCase{"[a\xf0\x9f\x98\x80|b]", {"__ENTER__"}, "[a\xf0\x9f\x98\x80]/[|b]"},
    KeyCase{"reset", {"\xf0\x9f\x98\x80", "\xc3\xa9", "__LEFT__", "__LEFT__", "x"}, "[x|\xf0\x9f\x98\x80\xc3\xa9]"},
    // Control characters are not text; other key names are only exact.
    KeyCase{"reset", {"a\tb\x1b\r"}, "[ab|]"},
    KeyCase{"reset", {"__left__"}, "[__left__|]"}));

TEST(PgraphEditor, OperationsWithoutCursorDoNothing)
{
    // A fresh editor has no paragraphs, so every key, plain text included, leaves it empty.
    PgraphColEditor editor;
    for (const char *key : {"__LEFT__", "__RIGHT__", "__ENTER__", "__BACKSPACE__", "__INSERT__", "abc"})
        editor.processKey(QString::fromUtf8(key));
    EXPECT_EQ(editor.count(), 0);
    // insertItem returns nullptr when there is no cursor to insert at.
    EXPECT_EQ(editor.cursor_.insertItem(), nullptr);

    load(editor, "[ab]/[cd]");  // no cursor anywhere
    for (const char *key : {"__LEFT__", "__RIGHT__", "__ENTER__", "__BACKSPACE__", "__INSERT__", "x"})
        editor.processKey(QString::fromUtf8(key));
    // Loaded text without a cursor is also left unchanged by every key.
    EXPECT_EQ(dump(editor), "[ab]/[cd]");
}

TEST(PgraphEditor, SplitsKeepTheFormattingOfTheSplitRun)
{
    PgraphColEditor editor;
    load(editor, "[ab|cd]");
    PgraphItemText *run = editor.get(0)->get(0)->asText();
    // Formatting is set on the run before the split to see which side keeps it.
    run->size_ = 3;
    run->bold_ = true;
    run->color_ = Color(Color::red);

    // insertItem cuts the run at offset 2 into "ab" and "cd" and puts a new empty run holding the
    // cursor between them.
    PgraphItemText *created = editor.cursor_.insertItem();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(dump(editor), "[ab][|][cd]");
    // The new run is plain; the cut-off rest keeps its run's formatting.
    EXPECT_EQ(created->size_, 1.0);
    EXPECT_FALSE(created->bold_);
    EXPECT_EQ(created->color_, Color(Color::black));
    PgraphItemText *tail = editor.get(0)->get(2)->asText();
    EXPECT_EQ(tail->size_, 3);
    EXPECT_TRUE(tail->bold_);
    EXPECT_EQ(tail->color_, Color(Color::red));

    // set(0, 2, 1) puts the cursor in paragraph 0, run 2 ("cd"), after one character.
    editor.cursor_.set(0, 2, 1);
    editor.processKey("__ENTER__");
    // Enter keeps "[ab][][c]" in paragraph 0, the empty run included, and moves "d" with the
    // cursor into a new paragraph 1.
    EXPECT_EQ(dump(editor), "[ab][][c]/[|d]");
    PgraphItemText *moved = editor.get(1)->get(0)->asText();
    EXPECT_EQ(moved->size_, 3);
    EXPECT_TRUE(moved->bold_);
}

TEST(PgraphText, NewRunDefaults)
{
    // The cast selects the const char * constructor; a null pointer gives empty text.
    PgraphItemText run(static_cast<const char *>(nullptr));
    EXPECT_EQ(run.text(), QString());
    EXPECT_EQ(run.size_, 1.0);
    EXPECT_FALSE(run.bold_);
    EXPECT_EQ(run.color_, Color(Color::black));
    // -1 in cursorPos_ means the run holds no cursor.
    EXPECT_EQ(run.cursorPos_, -1);
    EXPECT_EQ(run.asText(), &run);
    EXPECT_EQ(run.asOther(), nullptr);
}

TEST(PgraphText, TextWithCursorAndBackspace)
{
    PgraphItemText run("abc");
    EXPECT_EQ(run.textWithCursor(), "abc");
    run.cursorPos_ = 3;
    EXPECT_EQ(run.textWithCursor(), "abc|");
    // An offset past the end of the text prints no bar at all.
    run.cursorPos_ = 4;
    EXPECT_EQ(run.textWithCursor(), "abc");

    // At offset 0 backspace returns false and changes nothing; at offset 2 it removes the 'b'
    // before the cursor and moves the offset to 1.
    run.cursorPos_ = 0;
    EXPECT_FALSE(run.backspace());
    EXPECT_EQ(run.text(), "abc");
    run.cursorPos_ = 2;
    EXPECT_TRUE(run.backspace());
    EXPECT_EQ(run.text(), "ac");
    EXPECT_EQ(run.cursorPos_, 1);
}

TEST(PgraphText, CloneCopiesEverything)
{
    PgraphItemText run("xy");
    run.cursorPos_ = 1;
    run.size_ = 2.5;
    run.bold_ = true;
    run.color_ = Color(1, 2, 3);
    run.flag_ = 7;
    run.color2_ = Color(4, 5, 6);
    std::unique_ptr<PgraphItemText> copy(run.clone());
    EXPECT_EQ(copy->text(), "xy");
    EXPECT_EQ(copy->cursorPos_, 1);
    EXPECT_EQ(copy->size_, 2.5);
    EXPECT_TRUE(copy->bold_);
    EXPECT_EQ(copy->color_, Color(1, 2, 3));
    EXPECT_EQ(copy->flag_, 7);
    EXPECT_EQ(copy->color2_, Color(4, 5, 6));
    // The copy is not attached to any paragraph.
    EXPECT_EQ(copy->parent(), nullptr);
}

TEST(PgraphText, SplitParagraph)
{
    Pgraph paragraph;
    auto *ab = new PgraphItemText("ab");
    ab->size_ = 3;
    ab->bold_ = true;
    ab->cursorPos_ = 1;
    paragraph.add(ab);
    paragraph.add(new PgraphItemText("cd"));

    // split(0, 1) cuts run 0 after one character: "a" stays, "b" with the run's formatting starts
    // the returned paragraph, and the later run "cd" moves with it.
    std::unique_ptr<Pgraph> rest(paragraph.split(0, 1));
    ASSERT_TRUE(rest);
    ASSERT_EQ(paragraph.count(), 1);
    EXPECT_EQ(ab->text(), "a");
    // The kept run gives up its cursor in the split.
    EXPECT_EQ(ab->cursorPos_, -1);
    EXPECT_EQ(ab->size_, 3);
    ASSERT_EQ(rest->count(), 2);
    EXPECT_EQ(rest->get(0)->asText()->text(), "b");
    EXPECT_EQ(rest->get(0)->asText()->size_, 3);
    EXPECT_EQ(rest->get(1)->asText()->text(), "cd");
    // Moved runs are reparented to the new paragraph.
    EXPECT_EQ(rest->get(1)->parent(), rest.get());

    // A run index beyond the paragraph's count gives nullptr.
    EXPECT_EQ(paragraph.split(5, 0), nullptr);
}

TEST(PgraphText, MaxTextSize)
{
    PgraphCol col;
    // -1 means no runs at all, both for an empty column and for paragraphs without runs.
    EXPECT_EQ(col.maxTextSize(), -1);
    col.add(new Pgraph);
    col.add(new Pgraph);
    EXPECT_EQ(col.maxTextSize(), -1);
    auto *a = new PgraphItemText("a");
    a->size_ = 2;
    auto *b = new PgraphItemText("b");
    b->size_ = 5;
    auto *c = new PgraphItemText("c");
    c->size_ = 4;
    col.get(0)->add(a);
    col.get(1)->add(b);
    col.get(1)->add(c);
    // The largest size_ over all runs in all paragraphs: max(2, 5, 4) = 5.
    EXPECT_EQ(col.maxTextSize(), 5);
}

TEST(PgraphEditor, ResetAndDemo)
{
    PgraphColEditor editor;
    EXPECT_EQ(editor.cursor_.position_, PgraphCursor::invalidPosition());
    editor.reset();
    EXPECT_EQ(dump(editor), "[|]");
    // A second reset replaces the content instead of adding to it.
    editor.reset();
    EXPECT_EQ(dump(editor), "[|]");

    // The demo fixes four paragraphs, one empty run in the first, three runs in each of the others
    // and the cursor at offset 2 of paragraph 1, run 1.
    editor.fillDemo();
    ASSERT_EQ(editor.count(), 4);
    EXPECT_EQ(editor.get(0)->count(), 4);
    int empty = 0;
    for (PgraphItem *item : *editor.get(0))
        empty += item->asText()->text().isEmpty() ? 1 : 0;
    EXPECT_EQ(empty, 1);
    for (int p = 1; p < 4; ++p)
        EXPECT_EQ(editor.get(p)->count(), 3);
    EXPECT_EQ(editor.cursor_.position_, PgraphCursor::makePosition(1, 1));
    EXPECT_EQ(editor.get(1)->get(1)->cursorPos_, 2);
    expectCursorConsistent(editor);
}

TEST(PgraphEditor, CloneIsIndependent)
{
    PgraphColEditor editor;
    load(editor, "[ab]/[c|d]");
    // The clone gets its own cursor that refers back to the clone, so keys sent to it edit only
    // its runs.
    std::unique_ptr<PgraphColEditor> copy(editor.clone());
    EXPECT_EQ(dump(*copy), "[ab]/[c|d]");
    EXPECT_EQ(copy->cursor_.editor_, copy.get());
    copy->processKey("x");
    EXPECT_EQ(dump(*copy), "[ab]/[cx|d]");
    EXPECT_EQ(dump(editor), "[ab]/[c|d]");

    // Cloned through a PgraphCol reference, the result is held as a PgraphCol; the runs keep their
    // cursorPos_, so the bar still shows in the dump.
    std::unique_ptr<PgraphCol> plain(static_cast<const PgraphCol &>(editor).clone());
    EXPECT_EQ(dump(*plain), "[ab]/[c|d]");
}

TEST(PgraphCursor, PositionWalk)
{
    PgraphColEditor editor;
    // Paragraph 0 has runs a and b, paragraph 1 has none, paragraph 2 has c.
    load(editor, "[a][b]//[c]");
    const auto pos = PgraphCursor::makePosition;
    // Stepping forward from the invalid position starts at the first run.
    EXPECT_EQ(PgraphCursor::nextPosition(pos(-1, -1), &editor), pos(0, 0));
    EXPECT_EQ(PgraphCursor::nextPosition(pos(0, 0), &editor), pos(0, 1));
    // Stepping skips the empty paragraph 1 in both directions and stays on the last run instead of
    // going past it.
    EXPECT_EQ(PgraphCursor::nextPosition(pos(0, 1), &editor), pos(2, 0));
    EXPECT_EQ(PgraphCursor::nextPosition(pos(2, 0), &editor), pos(2, 0));
    EXPECT_EQ(PgraphCursor::previousPosition(pos(2, 0), &editor), pos(0, 1));
    // Stepping back from the first run gives the invalid position.
    EXPECT_EQ(PgraphCursor::previousPosition(pos(0, 0), &editor), PgraphCursor::invalidPosition());
    // itemAt gives nullptr both for an empty paragraph and for a paragraph index past the end.
    EXPECT_EQ(PgraphCursor::itemAt(pos(1, 0), &editor), nullptr);
    EXPECT_EQ(PgraphCursor::itemAt(pos(3, 0), &editor), nullptr);
    EXPECT_NE(PgraphCursor::itemAt(pos(0, 1), &editor), nullptr);

    PgraphCol empty;
    // With no paragraphs both directions give the invalid position.
    EXPECT_EQ(PgraphCursor::nextPosition(pos(0, 0), &empty), PgraphCursor::invalidPosition());
    EXPECT_EQ(PgraphCursor::previousPosition(pos(0, 0), &empty), PgraphCursor::invalidPosition());
}

} // namespace
