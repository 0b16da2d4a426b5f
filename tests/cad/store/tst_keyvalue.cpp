/*
 * Exercises the key-value text store end to end: KeyValueFile parses text into items of name/value
 * records, writes them back in a fixed layout, and loads and saves files, while KeyValueItem finds
 * records by name and occurrence and reads numbers and points from their values. Helpers flatten a
 * file into nested vectors of string pairs so a whole parse compares in one assertion, and read or
 * write raw bytes so file contents are checked byte for byte. Table-driven cases pin the line
 * rules: a line with a colon is a record, any other line ends the current item, and runs of
 * separators collapse into one item boundary. GLoadSave is checked separately as a reader of the
 * whole text.
 */
#include "OrxGLoadSave.h"
#include "OrxKeyValueFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <clocale>
#include <string>
#include <utility>
#include <vector>

namespace {

using Records = std::vector<std::pair<std::string, std::string>>;
using Items = std::vector<Records>;

// Walks every item and every record in order, so both item boundaries and record order take part
// in the comparison; for example "a: 1\n\nb: 2" flattens to {{{a,1}},{{b,2}}}.
Items itemsOf(const Orx::KeyValueFile &file)
{
    Items items;
    for (int i = 0; i < file.count(); ++i) {
        Records records;
        const Orx::KeyValueItem *item = file.item(i);
        for (int r = 0; r < item->count(); ++r)
            records.emplace_back(item->record(r).name_.toStdString(),
                                 item->record(r).value_.toStdString());
        items.push_back(records);
    }
    return items;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // Returns a marker instead of empty bytes when the file cannot be opened, so an unreadable
    // file never compares equal to expected empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // An ASSERT inside a void helper returns only from the helper; the calling test goes on, but
    // the failure is still recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// One row of the parse table: the label goes into the failure message, the text is decoded as
// UTF-8, and expected holds one record list per item.
struct ParseCase {
    const char *label;
    const char *text;
    Items expected;
};

TEST(KeyValueFile, ParsesByTheLineRules)
{
    // Only the first colon splits a line, blanks before it stay in the name, and only spaces after
    // it are dropped. A CR ends a line only right before an LF, so "a: 1\r2\n" stays one record
    // whose value holds the CR.
    const std::vector<ParseCase> cases = {
        {"empty text", "", {}},
        {"separators only", "\n   \n\n\t\n", {}},
        {"second colon belongs to the value", "url: http://x:80\n", {{{"url", "http://x:80"}}}},
        {"line ending in its colon", "name:\n", {{{"name", ""}}}},
        {"line beginning with its colon", ":value\n", {{{"", "value"}}}},
        {"blanks before the colon stay in the name", " a b :v\n", {{{" a b ", "v"}}}},
        {"leading blanks go, trailing stay", "k:    v  \n", {{{"k", "v  "}}}},
        {"a tab is not skipped", "k:\tv\n", {{{"k", "\tv"}}}},
        {"three empty lines give one boundary", "a: 1\n\n\n\nb: 2\n",
         {{{"a", "1"}}, {{"b", "2"}}}},
        {"a line of text is a separator", "a: 1\nno colon here\nb: 2\n",
         {{{"a", "1"}}, {{"b", "2"}}}},
        {"no final line end", "a: 1\nb: 2", {{{"a", "1"}, {"b", "2"}}}},
        {"CR LF line ends", "a: 1\r\nb: 2\r\n\r\nc: 3\r\n",
         {{{"a", "1"}, {"b", "2"}}, {{"c", "3"}}}},
        {"a lone CR is text", "a: 1\r2\n", {{{"a", "1\r2"}}}},
        {"repeated names keep their order", "p: 1\np: 2\nq: 3\np: 4\n",
         {{{"p", "1"}, {"p", "2"}, {"q", "3"}, {"p", "4"}}}},
        {"UTF-8 names and values", "gr\xC3\xB6\xC3\x9F" "e: \xE2\x82\xAC 5\n",
         {{{"gr\xC3\xB6\xC3\x9F" "e", "\xE2\x82\xAC 5"}}}},
    };
    for (const ParseCase &c : cases) {
        // A fresh file per case, so no items carry over between rows.
        Orx::KeyValueFile file;
        file.parse(QString::fromUtf8(c.text));
        EXPECT_EQ(itemsOf(file), c.expected) << c.label;
    }
}

TEST(KeyValueFile, ParseFromStreamReplacesEarlierItems)
{
    Orx::KeyValueFile file;
    file.parse(QStringLiteral("old: 1\n"));
    QString text = QStringLiteral("type: control\ncontrol: text\n\ntype: control\n");
    QTextStream stream(&text);
    // The stream parse discards the "old" item left by the string parse, so only the two new items
    // remain.
    file.parse(stream);
    EXPECT_EQ(itemsOf(file), (Items{{{"type", "control"}, {"control", "text"}}, {{"type", "control"}}}));
}

// One row of the writer table: a single record and the exact line it must produce.
struct WriteCase {
    const char *name;
    const char *value;
    const char *line;
};

TEST(KeyValueFile, WritesValuesFromColumn17)
{
    // Name and colon are padded with blanks to 16 characters so the value starts at column 17:
    // "id:" is 3 characters plus 13 blanks, "fourteen_chars:" is 15 plus one, and a longer name
    // still gets exactly one blank. An empty value leaves the padding before the line end.
    const std::vector<WriteCase> cases = {
        {"id", "x", "id:             x\n"},
        {"", "v", ":               v\n"},
        {"thirteen_char", "v", "thirteen_char:  v\n"},
        {"fourteen_chars", "v", "fourteen_chars: v\n"},
        {"a_name_of_20_chars__", "v", "a_name_of_20_chars__: v\n"},
        {"k", "", "k:              \n"},
        {"k", "trailing  ", "k:              trailing  \n"},
    };
    for (const WriteCase &c : cases) {
        Orx::KeyValueFile file;
        file.addRecord(c.name, QString::fromUtf8(c.value));
        EXPECT_EQ(file.toText().toStdString(), c.line) << c.name;
    }
}

TEST(KeyValueFile, WritesOneEmptyLineBetweenItemsOnly)
{
    Orx::KeyValueFile file;
    // A file with no items writes an empty string, not a lone line end.
    EXPECT_EQ(file.toText(), QString());
    // Leading separators, three empty lines and a missing final line end must normalise to one
    // empty line between items and a line end after the last record.
    file.parse(QStringLiteral("\n\na: 1\nb: 2\n\n\n\nc: 3"));
    EXPECT_EQ(file.toText().toStdString(),
              "a:              1\n"
              "b:              2\n"
              "\n"
              "c:              3\n");
}

TEST(KeyValueFile, LineBreaksInAValueCannotAddRecords)
{
    Orx::KeyValueFile file;
    // Each line-break character in a value is written as a blank: LF gives one and CR LF two, so
    // "one\ntwo: three\r\n" comes out as "one two: three  ", a single line whose second colon
    // stays in the value.
    file.addRecord("text", QStringLiteral("one\ntwo: three\r\n"));
    Orx::KeyValueFile back;
    back.parse(file.toText());
    EXPECT_EQ(itemsOf(back), (Items{{{"text", "one two: three  "}}}));
}

TEST(KeyValueFile, RoundTripsByteExactThroughFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Bytes laid out exactly as the writer produces them: values at column 17, a name longer than
    // 15 characters followed by one blank, a value with a colon and trailing blanks, repeated
    // names and an empty name. Load then save must return these same bytes.
    const QByteArray canonical =
        "type:           style\n"
        "id:             dash \xE2\x80\x93 dot\n"
        "width:          0.25\n"
        "point:          1 2\n"
        "point:          3 4\n"
        "a_long_record_name: x: y  \n"
        "\n"
        "type:           control\n"
        ":               empty name\n";
    const QString source = dir.filePath("source.orx");
    const QString copy = dir.filePath("copy.orx");
    writeBytes(source, canonical);

    Orx::KeyValueFile file;
    // load remembers the path, which the argument-less save below reuses.
    EXPECT_EQ(file.load(source), Orx::ReadStatus::Read);
    EXPECT_EQ(file.path(), source);
    ASSERT_EQ(file.count(), 2);
    EXPECT_EQ(file.item(0)->value("id"), QStringLiteral("dash \u2013 dot"));

    // Saving over the file it was loaded from must rewrite identical bytes.
    EXPECT_TRUE(file.save());
    EXPECT_EQ(readBytes(source), canonical);
    file.setPath(copy);
    EXPECT_TRUE(file.save());
    EXPECT_EQ(readBytes(copy), canonical);
    // The save leaves no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // CR LF and extra separators read the same and are written canonically.
    QByteArray loose = canonical;
    // Every LF becomes CR LF, then the item boundary is widened with an extra empty line and a
    // line of two blanks; all of this collapses into the single boundary on reading.
    loose.replace("\n", "\r\n");
    loose.replace("\r\n\r\n", "\r\n\r\n  \r\n\r\n");
    writeBytes(source, loose);
    Orx::KeyValueFile again;
    EXPECT_EQ(again.load(source), Orx::ReadStatus::Read);
    EXPECT_EQ(again.toText().toUtf8(), canonical);
}

TEST(KeyValueFile, LoadTellsMissingFromUnreadableAndKeepsItems)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Orx::KeyValueFile file;
    // With no argument and no stored path, load reports NoPath.
    EXPECT_EQ(file.load(), Orx::ReadStatus::NoPath);

    file.parse(QStringLiteral("kept: 1\n"));
    // Missing and Unreadable leave the earlier items in place, whereas a successful load replaces
    // them, as the stale record in the next test shows.
    EXPECT_EQ(file.load(dir.filePath("missing.orx")), Orx::ReadStatus::Missing);
    EXPECT_EQ(file.count(), 1);
    EXPECT_EQ(file.load(dir.path()), Orx::ReadStatus::Unreadable);   // a folder
    EXPECT_EQ(file.count(), 1);
    EXPECT_EQ(file.item(0)->value("kept"), QStringLiteral("1"));
}

TEST(KeyValueFile, BrokenFilesGiveDefinedResults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each case below writes this file, loads it into a file that already holds a stale record,
    // and expects Read with only the file's own records.
    const QString path = dir.filePath("broken.orx");
    struct Case {
        const char *label;
        QByteArray bytes;
        Items expected;
    };
    // The NUL case writes nine bytes of text, then a NUL, then a third record that is never read.
    // Each invalid UTF-8 byte becomes one replacement character.
    const std::vector<Case> cases = {
        {"empty file", QByteArray(), {}},
        {"no colon anywhere", "just text\nmore text\n", {}},
        {"bytes after NUL are not read", QByteArray("a: 1\nb: 2", 9) + '\0' + "\nc: 3\n",
         {{{"a", "1"}, {"b", "2"}}}},
        {"NUL first", QByteArray(1, '\0') + "a: 1\n", {}},
        {"invalid UTF-8 becomes replacement characters", "a: \xFF\xFE!\n",
         {{{"a", "\xEF\xBF\xBD\xEF\xBF\xBD!"}}}},
    };
    for (const Case &c : cases) {
        writeBytes(path, c.bytes);
        Orx::KeyValueFile file;
        file.addRecord("stale", QStringLiteral("x"));
        EXPECT_EQ(file.load(path), Orx::ReadStatus::Read) << c.label;
        EXPECT_EQ(itemsOf(file), c.expected) << c.label;
    }

    // Arbitrary binary content: every line is a record or a separator.
    QByteArray binary;
    // (i * 131 + 7) % 255 lies in 0..254, so each byte is 1..255: no NUL ends the read early, and
    // all 4096 bytes reach the parser, CR and LF included.
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 131 + 7) % 255 + 1));
    writeBytes(path, binary);
    Orx::KeyValueFile file;
    EXPECT_EQ(file.load(path), Orx::ReadStatus::Read);
    Orx::KeyValueFile back;
    // Reparsing the written text must give the same item count, so whatever records and separators
    // the binary produced survive a write and a read.
    back.parse(file.toText());
    EXPECT_EQ(back.count(), file.count());
}

TEST(KeyValueFile, FailedSaveReportsAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Orx::KeyValueFile file;
    file.addRecord("a", QStringLiteral("1"));
    QString error;
    // Without a path the save fails and still fills in the error text.
    EXPECT_FALSE(file.save(&error));   // no path
    EXPECT_FALSE(error.isEmpty());

    const QString blocker = dir.filePath("plain_file");
    writeBytes(blocker, "old content\n");
    // A path below a regular file cannot be created; the save must fail with a "cannot write"
    // message and leave the blocking file's bytes as they were.
    file.setPath(blocker + "/below.orx");   // parent is a file
    error.clear();
    EXPECT_FALSE(file.save(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot write"))) << error.toStdString();
    EXPECT_EQ(readBytes(blocker), QByteArray("old content\n"));

    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    // With a directory as the target, the save fails and the directory survives.
    file.setPath(folder);
    EXPECT_FALSE(file.save());
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(KeyValueFile, ItemsAreTakenInsertedAndFound)
{
    Orx::KeyValueFile file;
    // Three items: {id a, n 1}, {id b} and {n 2, id c, id b}; the third holds a second id of b
    // after its first id of c.
    file.parse(QStringLiteral("id: a\nn: 1\n\nid: b\n\nn: 2\nid: c\nid: b\n"));
    ASSERT_EQ(file.count(), 3);
    EXPECT_EQ(file.findItem(QStringLiteral("b"), "id"), file.item(1));
    // Only the first record of that name counts.
    EXPECT_EQ(file.findItem(QStringLiteral("c"), "id"), file.item(2));
    // Matching is exact: a trailing blank in the value or a different case in the name finds
    // nothing.
    EXPECT_EQ(file.findItem(QStringLiteral("b "), "id"), nullptr);
    EXPECT_EQ(file.findItem(QStringLiteral("a"), "ID"), nullptr);

    // Out-of-range indexes return null and leave the list alone.
    EXPECT_EQ(file.takeItem(-1), nullptr);
    EXPECT_EQ(file.takeItem(3), nullptr);
    Orx::KeyValueItem *taken = file.takeItem(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(file.count(), 2);
    // Index -1 appends, so the taken item goes to the end; taking it again and inserting it at 0
    // restores the original order.
    file.insertItem(taken, -1);
    EXPECT_EQ(file.item(2), taken);
    taken = file.takeItem(2);
    file.insertItem(taken, 0);
    EXPECT_EQ(file.item(0)->value("id"), QStringLiteral("a"));

    // addRecord appends to the last item, here the third one at index 2.
    file.addRecord("extra", QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(file.item(2)->value("extra"), QStringLiteral("\u00e9t\u00e9"));
    file.clear();
    EXPECT_EQ(file.count(), 0);
    // With no items left, addRecord starts a new item.
    file.addRecord("first", QStringLiteral("1"));
    EXPECT_EQ(file.count(), 1);
}

TEST(KeyValueItem, RecordsAreAddressedByOccurrence)
{
    Orx::KeyValueFile file;
    // Occurrences count only records of that exact name, so the size record between them does not
    // shift the second point from occurrence 1.
    file.parse(QStringLiteral("point: 1 2\nsize: 3\npoint: 5 6\n"));
    const Orx::KeyValueItem *item = file.item(0);
    ASSERT_NE(item->find("point", 1), nullptr);
    EXPECT_EQ(item->find("point", 1)->value_, QStringLiteral("5 6"));
    EXPECT_EQ(item->find("point", 2), nullptr);
    EXPECT_EQ(item->find("point", -1), nullptr);
    EXPECT_EQ(item->find("Point"), nullptr);
    EXPECT_EQ(item->value("point", QStringLiteral("d"), 0), QStringLiteral("1 2"));
    // The default is returned when the requested occurrence does not exist.
    EXPECT_EQ(item->value("point", QStringLiteral("d"), 2), QStringLiteral("d"));
    EXPECT_EQ(item->valuePoint("point", QPointF(9, 9), 1), QPointF(5, 6));
}

TEST(KeyValueItem, NumbersAndPoints)
{
    Orx::KeyValueFile file;
    file.parse(QStringLiteral("w: 2.5\nbad: abc\nempty:\nexp: 1e3 tail\n"
                              "p2: 1  2\np3: 1 x\np1: 7\npn: -1.5e1 2 3\n"));
    const Orx::KeyValueItem *item = file.item(0);
    // A number must fill the whole value. Text that does not parse gives 0, not the default, and
    // so does a number followed by other text, as in exp. The default is returned only for a
    // missing record or an empty value.
    EXPECT_EQ(item->valueDouble("w", -1), 2.5);
    EXPECT_EQ(item->valueDouble("bad", -1), 0.0);
    EXPECT_EQ(item->valueDouble("empty", -1), -1.0);
    EXPECT_EQ(item->valueDouble("missing", -1), -1.0);
    EXPECT_EQ(item->valueDouble("exp", -1), 0.0);

    const QPointF fallback(-7, -7);
    // Points take the first two blank-separated pieces: an unparsable second piece reads 0, a
    // single piece or no value gives the fallback, and pieces after the second are ignored.
    EXPECT_EQ(item->valuePoint("p2", fallback), QPointF(1, 2));
    EXPECT_EQ(item->valuePoint("p3", fallback), QPointF(1, 0));
    EXPECT_EQ(item->valuePoint("p1", fallback), fallback);
    EXPECT_EQ(item->valuePoint("empty", fallback), fallback);
    EXPECT_EQ(item->valuePoint("missing", fallback), fallback);
    EXPECT_EQ(item->valuePoint("pn", fallback), QPointF(-15, 2));
}

TEST(KeyValueItem, NumbersIgnoreTheProcessLocale)
{
    // The locale is restored before any EXPECT runs, so a failing check cannot leave the German
    // locale active for later tests.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE"))
        GTEST_SKIP() << "German locale not installed";
    Orx::KeyValueFile file;
    file.parse(QStringLiteral("w: 2.5\nc: 2,5\np: 0.5 -1.25\n"));
    const double dot = file.item(0)->valueDouble("w", -1);
    const double comma = file.item(0)->valueDouble("c", -1);
    const QPointF point = file.item(0)->valuePoint("p", QPointF());
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(dot, 2.5);
    // Under a comma-decimal locale the comma is still not a decimal point, so the whole-value
    // parse fails and yields 0.
    EXPECT_EQ(comma, 0.0);
    EXPECT_EQ(point, QPointF(0.5, -1.25));
}

TEST(GLoadSave, ReadsTheWholeTextOrLeavesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("drawing.cad");
    // 16 bytes of text with a CR LF line end and a two-byte UTF-8 character, followed by a NUL and
    // bytes that must not be read.
    writeBytes(path, QByteArray("type: entity\r\n\xC3\xA4", 16) + '\0' + "rest");

    QString text = QStringLiteral("untouched");
    // Failed loads return only their status and leave the caller's string untouched.
    EXPECT_EQ(Orx::GLoadSave(dir.filePath("none.cad")).load(text), Orx::ReadStatus::Missing);
    EXPECT_EQ(text, QStringLiteral("untouched"));
    EXPECT_EQ(Orx::GLoadSave(dir.path()).load(text), Orx::ReadStatus::Unreadable);
    EXPECT_EQ(text, QStringLiteral("untouched"));

    EXPECT_EQ(Orx::GLoadSave(path).load(text), Orx::ReadStatus::Read);
    // The text ends at the NUL and keeps its CR LF, since GLoadSave does not split or normalise
    // lines.
    EXPECT_EQ(text, QStringLiteral("type: entity\r\n\u00e4"));
}

} // namespace

// Found by fuzzing: a value made of line breaks and text was written as
// blanks that the reader skips, so the text read back wrote differently.
TEST(KeyValueFile, WrittenTextReadsBackToTheSameText)
{
    // Reads a stored fuzz input from the source tree, whose path the CADORX_SOURCE_DIR macro
    // supplies.
    QFile input(QStringLiteral(CADORX_SOURCE_DIR "/tests/cad/store/fuzz-found/value-of-line-breaks.orx"));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    const QByteArray bytes = input.readAll();
    // Each text is parsed, written, parsed and written again; both written forms must match and
    // have the same item count, so writing is stable after one pass.
    for (const QString &text : {QString::fromUtf8(bytes), QStringLiteral("id: \r\r x\n"),
                                QStringLiteral("a: \n b\n")}) {
        Orx::KeyValueFile file;
        file.parse(text);
        const QString written = file.toText();
        Orx::KeyValueFile again;
        again.parse(written);
        EXPECT_EQ(again.count(), file.count());
        EXPECT_EQ(again.toText().toStdString(), written.toStdString());
    }
    Orx::KeyValueFile file;
    // The two CRs would become leading blanks that the reader drops, so the writer must leave them
    // out for the value to read back as written.
    file.addRecord("id", QStringLiteral("\r\rx"));
    EXPECT_EQ(file.toText(), QStringLiteral("id:             x\n"));
}
