/*
 * Tests the follow-link command. A click picks a text of the active drawing, makes its words the
 * current text and previews it. The next point then hands the link of every selected text, as a
 * URL, to the recording opener, and clears the selection. The fixture creates an empty source file
 * whose folder and file names contain a blank and "#", so every test also checks how paths are
 * encoded. Local files become editor URLs with the line appended, and http(s) links pass through.
 * Other links are refused with a log line. Resets step through the texts under one click and
 * finally drop the pick.
 */
#include "command_fixture.h"

#include "OrxCadObject_text.h"
#include "OrxCmd_follow_link.h"
#include "OrxEntityLinear.h"
#include "OrxEntityText.h"
#include "OrxUpdateLock.h"

#include <QDir>
#include <QFile>

using namespace Orx;

namespace {

class FollowLink : public cmdtest::CommandFixture
{
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // The folder name has a blank in it, so every expected URL has to percent-encode it.
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("src dir")));
        source_ = path(QStringLiteral("src dir/main #1.cpp"));
        // Opening for writing creates the empty file, so linkUrl finds an existing regular file.
        // The file closes when `file` leaves scope.
        QFile file(source_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        cmd_ = start<Cmd_follow_link>();
    }

    // A text of the file at the file position, linked to `link`.
    static CadObject_text *text(GFile *file, const QString &words, const QPointF &at,
                                const QString &link = QString(), int line = 0)
    {
        // Construction and setLink both happen under one UpdateLock, like every other object
        // change in these tests.
        UpdateLock lock;
        auto *t = new CadObject_text(words, Point2F(at), file, Color(Color::black), false,
                                     Color(Color::white));
        // An empty link (the default) gives a text that the follow step skips without logging
        // anything, as the `plain` text shows in the selection-order test.
        t->setLink(link, line);
        return t;
    }
    // A point inside the text as the view shows it.
    QPointF on(const CadObject_text *t) const
    {
        // The anchor moved 2 units right falls inside the words. For example, a text at (10,5) is
        // clicked at (12,5).
        return QPointF(t->point(0)) + QPointF(2, 0);
    }
    static void select(CadObject_text *t)
    {
        UpdateLock lock;
        t->setSelected(true);
    }

    QString vscode(const QString &file, int line) const
    {
        return QStringLiteral("vscode://file/") + QString::fromLatin1(QUrl::toPercentEncoding(file, "/:"))
            + QLatin1Char(':') + QString::number(line);
    }

    // Collects, in order, the URLs the command asks to open. The tests only inspect `opened`.
    cmdtest::RecordingOpener opener_;
    QString source_;
    Cmd_follow_link *cmd_ = nullptr;   // owned by the stack
};

TEST_F(FollowLink, APickedTextOpensItsLinkAtTheNextClick)
{
    CadObject_text *t = text(file_, QStringLiteral("alpha"), QPointF(10, 5), source_, 12);
    EXPECT_EQ(hint(), QStringLiteral("select text"));
    EXPECT_EQ(cmd_->dialogZml(), QString());

    // The first click only picks. Nothing is opened until a second point arrives.
    click(on(t));
    EXPECT_TRUE(t->selected_);
    EXPECT_TRUE(cmd_->picked());
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_EQ(hint(), QStringLiteral("enter point to follow the link"));
    // The picked words become the current text.
    EXPECT_EQ(CadSettings::instance()->text_, QStringLiteral("alpha"));
    EXPECT_TRUE(opener_.opened.isEmpty());

    // Any point follows the link. This one lies far from the text on purpose.
    xy(-150, -80);
    ASSERT_EQ(opener_.opened.size(), 1);
    const QUrl url = opener_.opened.first();
    EXPECT_EQ(url.toString(QUrl::FullyEncoded), vscode(source_, 12));
    // Blank and "#" are encoded: the whole path stays the path.
    EXPECT_TRUE(url.toString(QUrl::FullyEncoded).contains(QLatin1String("main%20%231.cpp:12")));
    // With "#" sent as %23, QUrl finds no fragment, so "#1.cpp:12" is not cut off the path.
    EXPECT_FALSE(url.hasFragment());
    EXPECT_EQ(url.scheme(), QStringLiteral("vscode"));
    EXPECT_FALSE(t->selected_);
    EXPECT_EQ(selectedCount(), 0);
    EXPECT_FALSE(cmd_->picked());
    EXPECT_EQ(hint(), QStringLiteral("select text"));
    // Following changes nothing in the drawing.
    EXPECT_EQ(file_->changeCounter_, 0);
}

TEST_F(FollowLink, LinksThatAreNoFileOrWebAddressAreRefused)
{
    const QString folder = dir_.path();
    // Each case pairs a link with the fully encoded URL expected from it (empty when refused) and
    // the expected tail of the refusal text.
    struct Case
    {
        const char *what;
        QString link;
        QString url;       // empty: refused
        QString message;   // the end of the log line; empty: none
    };
    // Relative paths are resolved against `folder`, the third argument. A file URL of the source
    // gives the same editor URL as the bare path. The http scheme comes back lowercased. A file
    // URL naming another host is checked as a file and is not found.
    const Case cases[] = {
        {"an existing file", source_, vscode(source_, 7), QString()},
        {"a relative path from the drawing's folder", QStringLiteral("src dir/main #1.cpp"), vscode(source_, 7),
         QString()},
        {"a file URL", QUrl::fromLocalFile(source_).toString(), vscode(source_, 7), QString()},
        {"a web page", QStringLiteral("https://example.org/a?b=1#c"), QStringLiteral("https://example.org/a?b=1#c"),
         QString()},
        {"a plain web page", QStringLiteral("HTTP://example.org"), QStringLiteral("http://example.org"), QString()},
        {"no link", QString(), QString(), QString()},
        {"a missing file", path(QStringLiteral("gone.cpp")), QString(), QStringLiteral(" is not an existing file")},
        {"a folder", folder, QString(), QStringLiteral(" is not a regular file")},
        {"a device", QStringLiteral("/dev/null"), QString(), QStringLiteral(" is not a regular file")},
        {"a script", QStringLiteral("javascript:alert(1)"), QString(),
         QStringLiteral(" is neither a local file nor an http(s) address")},
        {"an editor link", QStringLiteral("vscode://file/etc/passwd:1"), QString(),
         QStringLiteral(" is neither a local file nor an http(s) address")},
        {"a web address without host", QStringLiteral("http://"), QString(),
         QStringLiteral(" is no valid http(s) address")},
        {"a file URL of another host", QStringLiteral("file://server/share/x.cpp"), QString(),
         QStringLiteral(" is not an existing file")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QString refusal;
        const QUrl url = Cmd_follow_link::linkUrl(c.link, 7, folder, &refusal);
        if (c.url.isEmpty()) {
            // A refused link yields an invalid QUrl. The streamed text shows what came back
            // instead.
            EXPECT_FALSE(url.isValid()) << url.toString().toStdString();
        } else {
            EXPECT_EQ(url.toString(QUrl::FullyEncoded), c.url);
        }
        if (c.message.isEmpty())
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.endsWith(c.message)) << refusal.toStdString();
    }
}

TEST_F(FollowLink, EverySelectedTextIsFollowedInSelectionOrder)
{
    const QString other = path(QStringLiteral("other.cpp"));
    // Opening for writing creates other.cpp, so the first link names an existing file.
    QFile(other).open(QIODevice::WriteOnly);
    // `before` belongs to the reference drawing. It is followed anyway, because it was selected
    // beforehand.
    CadObject_text *before = text(ref_, QStringLiteral("ref"), QPointF(0, 0), other, 3);
    CadObject_text *broken = text(file_, QStringLiteral("bad"), QPointF(-20, 0),
                                  QStringLiteral("javascript:x<b>"), 1);
    CadObject_text *plain = text(file_, QStringLiteral("none"), QPointF(-10, 0));
    CadObject_text *picked = text(file_, QStringLiteral("pick"), QPointF(20, 20), source_, 9);
    // Selected by the select command before: a text of the reference too.
    select(before);
    select(broken);
    select(plain);
    EXPECT_EQ(hint(), QStringLiteral("enter point to follow the link"));

    // The click adds `picked` as the fourth selection rather than following at once.
    click(on(picked));
    ASSERT_EQ(selectedCount(), 4);
    // The log is emptied so that only the lines of the follow step are counted below.
    log_.lines.clear();
    // The texts are handled in selection order. `before` opens first, `broken` is refused and
    // logged, `plain` has no link and is skipped silently, and `picked` opens second.
    click(0, 0);
    ASSERT_EQ(opener_.opened.size(), 2);
    EXPECT_EQ(opener_.opened.at(0).toString(QUrl::FullyEncoded), vscode(other, 3));
    EXPECT_EQ(opener_.opened.at(1).toString(QUrl::FullyEncoded), vscode(source_, 9));
    // The refusal is logged as data, never as markup.
    ASSERT_EQ(logLines().filter(QStringLiteral("follow link")).size(), 1);
    // The "<b>" of the refused link shows up escaped as "&lt;b&gt;".
    EXPECT_TRUE(logLines().filter(QStringLiteral("follow link")).first().contains(QLatin1String("&lt;b&gt;")));
    EXPECT_EQ(selectedCount(), 0);
}

TEST_F(FollowLink, OnlyTextsOfTheActiveDrawingArePicked)
{
    CadObject_text *ref = text(ref_, QStringLiteral("ref"), QPointF(0, 0), source_, 1);
    const QPointF at = on(ref);
    // The reference text is no candidate, so this click selects nothing, yet the command still
    // counts as having picked.
    click(at);
    EXPECT_FALSE(ref->selected_);
    // An empty pick still moves on; with nothing selected the next click
    // picks again.
    EXPECT_TRUE(cmd_->picked());
    // toLocal places `mine` at the file's coordinates of the same point, so the same click
    // position lands on it.
    CadObject_text *mine = text(file_, QStringLiteral("mine"), file_->toLocal(at), source_, 2);
    // With nothing selected this click picks again instead of following, which is why no URL is
    // opened.
    click(at);
    EXPECT_TRUE(mine->selected_);
    EXPECT_FALSE(ref->selected_);
    EXPECT_TRUE(opener_.opened.isEmpty());

    // Without an active drawing nothing is picked.
    reset();
    // After reset, with no active drawing, the click finds no candidates at all.
    ActiveFile::set(nullptr);
    click(at);
    EXPECT_EQ(selectedCount(), 0);
}

TEST_F(FollowLink, ResetsStepThroughTextsUnderTheClick)
{
    CadObject_text *a = text(file_, QStringLiteral("first"), QPointF(0, 0), source_, 1);
    CadObject_text *b = text(file_, QStringLiteral("second"), QPointF(0, 0), source_, 2);
    click(on(a));
    ASSERT_EQ(selectedCount(), 1);
    // Which of the two stacked texts comes first is not fixed here, so the test reads it from the
    // selection.
    CadObject_text *one = a->selected_ ? a : b;
    CadObject_text *two = one == a ? b : a;
    EXPECT_EQ(CadSettings::instance()->text_, one->text());

    // The first reset moves to the next candidate under the click, selects it and makes its words
    // the current text.
    reset();
    EXPECT_FALSE(one->selected_);
    EXPECT_TRUE(two->selected_);
    EXPECT_EQ(CadSettings::instance()->text_, two->text());
    EXPECT_TRUE(cmd_->picked());

    // A second reset runs out of candidates. It clears the selection and the pick, so the next
    // click picks anew.
    reset();
    EXPECT_EQ(selectedCount(), 0);
    EXPECT_FALSE(cmd_->picked());
    click(on(a));
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_TRUE(opener_.opened.isEmpty());
}

TEST_F(FollowLink, PreviewShowsTheCurrentTextAtThePickedAnchor)
{
    CadObject_text *t = text(file_, QStringLiteral("label"), QPointF(5, 5), source_, 1);
    // Before any pick, a move leaves the dynamic layer empty.
    move(0, 0);
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
    click(on(t));
    // The white plate, then the words.
    ASSERT_EQ(pack()->dynamicLayer_.count(), 2);
    const auto *shown = dynamic_cast<const EntityText *>(dynamicEntity(1));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text_, QStringLiteral("label"));
    EXPECT_EQ(QPointF(shown->position_), QPointF(t->point(0)));

    // The cursor does not move it; the outline joins it.
    CadSettings::instance()->text_ = QStringLiteral("edited");
    // The preview takes the edited current text, stays at the text's anchor and adds four outline
    // lines, at entities 2 to 5, for six in all.
    move(-90, 70);
    ASSERT_EQ(pack()->dynamicLayer_.count(), 6);
    shown = dynamic_cast<const EntityText *>(dynamicEntity(1));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text_, QStringLiteral("edited"));
    EXPECT_EQ(QPointF(shown->position_), QPointF(t->point(0)));
    for (int i = 2; i < 6; ++i)
        EXPECT_NE(dynamic_cast<const EntityLine *>(dynamicEntity(i)), nullptr);

    // With nothing selected a move only clears the layer.
    reset();
    // After the reset there is no selection, so the move only empties the layer.
    move(1, 1);
    EXPECT_EQ(pack()->dynamicLayer_.count(), 0);
}

TEST_F(FollowLink, ClosingOrDeletingThePickedTextMeanwhile)
{
    CadObject_text *a = text(file_, QStringLiteral("a"), QPointF(0, 0), source_, 1);
    CadObject_text *b = text(file_, QStringLiteral("b"), QPointF(0, 0), source_, 2);
    click(on(a));
    ASSERT_EQ(selectedCount(), 1);
    // Another command deletes the picked text; the other one is still a
    // candidate.
    {
        UpdateLock lock;
        // Deletes whichever text was picked. The lock wraps the deletion like any other object
        // change.
        delete (a->selected_ ? a : b);
    }
    move(1, 1);
    // The reset steps to the text that remains, which leaves exactly one selected.
    reset();
    EXPECT_EQ(selectedCount(), 1);

    // The drawing closes with the command holding a pick and candidates.
    click(0, 0);
    // Picks the remaining text again through its first point, shifted 2 to the right like `on()`.
    click(QPointF(file_->objects_.first()->point(0)) + QPointF(2, 0));
    ASSERT_EQ(selectedCount(), 1);
    // Closing the active drawing drops the selection together with the command's pick.
    closeActive();
    EXPECT_EQ(selectedCount(), 0);
    // After the close, a move, a reset and two clicks open nothing further, and the prompt is back
    // to picking.
    move(2, 2);
    reset();
    click(3, 3);
    click(4, 4);
    EXPECT_EQ(opener_.opened.size(), 1);
    EXPECT_EQ(hint(), QStringLiteral("select text"));
}

} // namespace
