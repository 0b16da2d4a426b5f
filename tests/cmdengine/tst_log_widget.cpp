/*
 * Tests the log output. The plain KcLogger writes bare command names to standard output and
 * flushes after each write. The log window is made by the log_widget_visibility command that
 * KcCmds_cmdEx registers; the window becomes the logger and shows or hides on command. Values and
 * messages appear in it as plain text, with only the "not found" tail in bold. The fixture removes
 * the window and resets the engine before and after each test, so every test starts with no window
 * and only KcCmds_cmdEx's commands registered.
 */
#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmds_cmdEx.h"
#include "KcExecute.h"
#include "KcLogger.h"
#include "OrxLogWidget.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cstdio>

#include <stdio_ext.h>
#include <unistd.h>

namespace {

int noop(void *, KcArgCol &)
{
    return 0;
}

int addsError(void *, KcArgCol &args)
{
    return args.addError("log_widget_visibility command must have argument show/hide");
}

class Logging : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KcCmds_cmdEx::destroyLogWidgetForTesting();
        KcCmdEngine::instance()->resetForTesting();
        KcCmds_cmdEx::registerCmds();
    }
    void TearDown() override
    {
        KcCmds_cmdEx::destroyLogWidgetForTesting();
        KcCmdEngine::instance()->resetForTesting();
    }
};

TEST_F(Logging, PlainLoggerPrintsBareNamesAndKeepsNoStream)
{
    KcCmdEngine::instance()->registerCmd("first", noop, "cad");
    KcCmdEngine::instance()->registerCmd("second", noop, "cad");
    ::testing::internal::CaptureStdout();
    kcExecute("first;second;unknown");
    // Only the names of found commands are printed, with no separator; the unknown command adds
    // nothing here.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "firstsecond");
    EXPECT_TRUE(kcLogger()->stream().string()->isEmpty());
}

// A log piped to a file is complete up to the moment the program stops: no
// text waits in the buffer of standard output.
TEST_F(Logging, PlainLoggerFlushesEachWrite)
{
    KcLogger plain;
    std::fflush(stdout);
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // stdout's descriptor is saved with dup, and then fd 1 is pointed at the temporary file.
    const int saved = dup(STDOUT_FILENO);
    ASSERT_GE(saved, 0);
    dup2(file.handle(), STDOUT_FILENO);
    plain.log("half a line");
    // __fpending gives the bytes still waiting in stdout's buffer; 0 shows the log call flushed
    // them.
    const size_t pending = __fpending(stdout);
    QFile reader(file.fileName());
    // The file is read before stdout is restored, so its content is what the single log call
    // wrote.
    const QByteArray written = reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
    // Flushing before the restore keeps any left-over text out of the real standard output.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    EXPECT_EQ(pending, 0u);
    EXPECT_EQ(written, QByteArray("half a line"));
}

TEST_F(Logging, LogWidgetVisibility)
{
    ASSERT_EQ(KcCmds_cmdEx::logWidget(), nullptr);
    EXPECT_TRUE(KcCmds_cmdEx::isRegistered());

    KcArgCol alone;
    alone.add("log_widget_visibility");
    KcCmdEngine::instance()->execute(alone);
    // Without an argument the command leaves an error in the arguments and makes no window.
    ASSERT_NE(alone.get("error"), nullptr);
    EXPECT_STREQ(alone.get("error")->value(),
                 "log_widget_visibility command must have argument show/hide");
    EXPECT_EQ(KcCmds_cmdEx::logWidget(), nullptr);

    // "hide" first makes the window, hidden, and it becomes the logger.
    kcExecute("log_widget_visibility hide");
    Orx::LogWidget *window = KcCmds_cmdEx::logWidget();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(kcLogger(), window);
    EXPECT_FALSE(window->isVisible());
    // A new window is 600 by 800.
    EXPECT_EQ(window->size(), QSize(600, 800));
    EXPECT_TRUE(window->isReadOnly());

    KcCmdEngine::instance()->registerCmd("visible_name", noop, "cad");
    kcExecute("visible_name");
    // A named first token is looked up by its value: "show" is no command.
    kcExecute("-x show");
    EXPECT_FALSE(window->isVisible());
    // The lookup used the value "show" and failed, so the window stays hidden and the line shows
    // as plain text.
    EXPECT_EQ(window->document()->lastBlock().text(), "command show not found");
    // Named or not, the value after the command name counts.
    kcExecute("log_widget_visibility -x show");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(KcCmds_cmdEx::logWidget(), window);
    EXPECT_TRUE(window->toPlainText().contains("visible_name"));

    kcExecute("no<i>such");
    const QTextBlock block = window->document()->lastBlock();
    EXPECT_EQ(block.text(), "command no<i>such not found");
    bool boldTail = false;
    // Walks the fragments of the last block to check that the name is not bold while " not found"
    // is.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const bool bold = fragment.charFormat().fontWeight() > QFont::Normal;
        if (fragment.text().contains("no<i>such")) {
            EXPECT_FALSE(bold);
        }
        if (fragment.text() == " not found")
            boldTail = bold;
    }
    EXPECT_TRUE(boldTail);

    // Values and messages show as text, never as markup.
    KcCmdEngine::instance()->registerCmd("err", addsError, "cad");
    kcLog(KcLogger::escape(QStringLiteral("<b>&amp;</b>")));
    // Escaped markup shows literally.
    EXPECT_EQ(window->document()->lastBlock().text(), "<b>&amp;</b>");
    kcLog(QStringLiteral("first\n<b>second</b>"));
    // Unescaped tags are taken as markup and vanish from the text, and the newline becomes U+2028
    // inside a single block.
    EXPECT_EQ(window->document()->lastBlock().text(), QStringLiteral("first\u2028second"));

    // Any value other than "show" hides the window.
    kcExecute("log_widget_visibility other");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->toPlainText().contains("log_widget_visibility"));
}

} // namespace
