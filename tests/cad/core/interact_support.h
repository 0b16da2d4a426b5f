#pragma once

#include "KcArgCol.h"
#include "KcCmdEngine.h"
#include "KcCmdProcess.h"
#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxCmd.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_void.h"
#include "OrxDisplayCol.h"
#include "OrxGFileObjects.h"
#include "OrxGObjectPool.h"
#include "OrxScene.h"
#include "OrxStoredNumber.h"
#include "OrxWidgetFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// gtest finds this overload when it prints a QString in a failed expectation, so messages show the
// quoted text instead of raw bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A command that writes everything it receives into a log owned by the
// test, so the log outlives the command.
class RecordingCmd : public Orx::Cmd
{
public:
    // name_ is what the destructor's "deleted" line reports, so tests can tell stacked commands
    // apart, for example "deleted b".
    RecordingCmd(QStringList *log, const QString &name = QStringLiteral("rec"))
        : Cmd(name), log_(log)
    {
    }
    // Logging on deletion lets tests check when the queue deletes commands and in which order, for
    // example "deleted rec", "deleted b", "deleted c".
    ~RecordingCmd() override { log_->append(QStringLiteral("deleted ") + name_); }

    void enterPoint(const QPointF &p, Orx::Display *view) override
    {
        // Coordinates go through storedNumberText, so the point (1, 2) logs as "point 1 2".
        log_->append(QStringLiteral("point %1 %2").arg(num(p.x()), num(p.y())));
        // The last point, its view and the call count are kept so tests can check them without
        // parsing the log.
        lastPoint = p;
        lastView = view;
        ++points;
    }
    void enterPoint3d(const Orx::Point3 &p, Orx::Display *) override
    {
        // The queue calls this after enterPoint with the full point, so one point logs two lines,
        // for example "point 1 2" and then "point3d 1 2 3".
        log_->append(QStringLiteral("point3d %1 %2 %3").arg(num(p.x()), num(p.y()), num(p.z())));
    }
    void enterMove(const QPointF &p, Orx::Display *view) override
    {
        lastMove = p;
        ++moves;
        // After counting the move, it still runs Cmd's own move handling.
        Cmd::enterMove(p, view);
    }
    void enterReset(Orx::Display *) override { log_->append(QStringLiteral("reset")); }
    void enterText(const QString &text) override { log_->append(QStringLiteral("text ") + text); }

    // The same text form is used for every logged coordinate.
    static QString num(double v) { return Orx::storedNumberText(v); }

    // Public so that a derived command, such as SelfEndingCmd, can write to the same log.
    QStringList *log_;
    QPointF lastPoint;
    QPointF lastMove;
    Orx::Display *lastView = nullptr;
    // points counts enterPoint calls and moves counts enterMove calls.
    int points = 0;
    int moves = 0;
};

// Records the text of every command the engine runs.
class RecordingProcess : public KcCmdProcess
{
public:
    // Bound to the engine singleton; QueueTest adds it as a process only after the engine has been
    // reset.
    RecordingProcess() : KcCmdProcess(KcCmdEngine::instance()) {}
    int execute(KcArgCol &args, bool) override
    {
        // Only the command's text is kept, trimmed of surrounding blanks, for comparison with
        // lines such as "xy 20 -10 0". The flag is ignored and 0 is returned.
        commands << QString::fromUtf8(args.toString()).trimmed();
        return 0;
    }
    QStringList commands;
};

class LineLog : public KcLogger
{
public:
    // Each line is whatever takeStreamed returns followed by the logged text, so tests can search
    // the output line by line.
    void log(const char *text) override { lines << takeStreamed() + QString::fromUtf8(text); }
    QStringList lines;
};

// The stand-in for the shell's "xy": hands the three numbers to the queue
// with the active display.
inline int testXy(void *, KcArgCol &args)
{
    // Arguments 1 to 3 are read. Any that args.at gives no argument for stays 0, so a line with
    // only one number gives the point (n, 0, 0).
    double v[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (const KcArg *arg = args.at(i + 1))
            v[i] = Orx::storedNumberValue(QString::fromUtf8(arg->bytes()));
    }
    // The point goes to the global queue together with the display DisplayCol reports as active,
    // so a click turned into "xy" text reaches the active command.
    Orx::cmdQueue->enterPoint(Orx::Point3(v[0], v[1], v[2]), Orx::DisplayCol::instance().active());
    return 0;
}

// The global queue with a recording command on it, a fresh engine that
// knows "xy" and "voidcmd", and the engine's commands recorded.
class QueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pool and engine are reset first so that objects and registrations from an earlier
        // test do not carry over. registerCommands then adds the queue's own commands, such as
        // voidcmd, again.
        Orx::GObjectPool::instance().resetForTests();
        KcCmdEngine::instance()->resetForTesting();
        Orx::CmdQueue::registerCommands();
        KcCmdEngine::instance()->registerCmd("xy", testXy, "cad");
        process_ = std::make_unique<RecordingProcess>();
        // From here on, every command line the engine runs is recorded in commands().
        KcCmdEngine::instance()->addProcess(process_.get());
        // The previous logger is kept so that TearDown can restore it.
        previousLogger_ = kcLogger();
        kcSetLogger(&logger_);

        // The global queue outlives each test, so its text mode, grid, last points and snapping
        // engine are set back explicitly.
        queue()->setTextMode(true);
        queue()->grid_ = 0;
        queue()->lastPoint_ = Orx::Point3();
        queue()->lastClick_ = Orx::Point3();
        queue()->setTentative(nullptr);
        // Once pushed, rec_ belongs to the queue, and a non-temporary push ends whatever was
        // stacked. log_ is cleared afterwards so that any lines from the push are dropped.
        rec_ = new RecordingCmd(&log_);
        queue()->push(rec_, false);
        log_.clear();
    }

    void TearDown() override
    {
        // A non-temporary push of an idle command ends every stacked command, including rec_ and
        // anything a test pushed. Their "deleted" lines are written while log_ still exists.
        queue()->push(new Orx::Cmd_void, false);
        queue()->setTextMode(true);
        queue()->grid_ = 0;
        // The logger is restored before logger_ is destroyed with the fixture.
        kcSetLogger(previousLogger_);
        process_.reset();
        KcCmdEngine::instance()->resetForTesting();
        Orx::GObjectPool::instance().resetForTests();
    }

    // This is the global Orx::cmdQueue, shared by every test, not a member of the fixture.
    static Orx::CmdQueue *queue() { return Orx::cmdQueue; }
    QStringList &commands() { return process_->commands; }

    QStringList log_;
    RecordingCmd *rec_ = nullptr;
    LineLog logger_;

private:
    std::unique_ptr<RecordingProcess> process_;
    KcLogger *previousLogger_ = nullptr;
};

// A file view of 400 by 200 pixels (no margins), one pixel per model unit,
// model origin at its lower-left corner, showing a scene, with a drawing
// file active: pixel (x, y) is the model point (x, 200 - y).
class ViewTest : public QueueTest
{
protected:
    // The view's interaction code reads this time instead of real time once setClock installs
    // fakeClock. Tests move time forward by changing fakeNow.
    static qint64 fakeNow;
    static qint64 fakeClock() { return fakeNow; }

    void SetUp() override
    {
        QueueTest::SetUp();
        // fakeNow is set before the clock is installed, and SetUp ends by moving it forward by
        // 1000.
        fakeNow = 1000000;
        Orx::WidgetInteract::setClock(fakeClock);
        // An assertion inside SetUp stops the test if the temporary folder could not be created.
        ASSERT_TRUE(dir_.isValid());
        file_ = std::make_unique<Orx::GFileObjects>(dir_.path() + QStringLiteral("/a.zrd"));
        Orx::ActiveFile::set(file_.get());
        scene_ = std::make_unique<Orx::Scene>();
        // Origin (0, 0) and scale 1/4000, together with the 400 by 200 size and no top margin,
        // give the pixel-to-model mapping described above the class.
        view_ = new Orx::WidgetFile(QStringLiteral("a.zrd"), Orx::Point2F(0, 0), 1.0 / 4000.0);
        view_->marginTop_ = 0;
        view_->resize(400, 200);
        // Adding the view to the scene's pack is what makes it show the scene's objects.
        scene_->pack()->addDisplay(view_);
        fakeNow += 1000;
    }

    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: view, scene, active file, file, clock, then
        // the queue fixture.
        delete view_;
        scene_.reset();
        Orx::ActiveFile::set(nullptr);
        file_.reset();
        Orx::WidgetInteract::setClock(nullptr);
        QueueTest::TearDown();
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, QPointF pixel)
    {
        // Buttons follow Qt's convention: a press carries its button, a release carries none, and
        // a move carries held_. For example, after press(p) a move reports the left button, and
        // after release(p) it reports none.
        Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        if (type == QEvent::MouseMove)
            buttons = held_;
        QMouseEvent event(type, pixel, view_->mapToGlobal(pixel.toPoint()), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view_, &event);
        // held_ is updated only after sending, so a press event reports just its own button.
        if (type == QEvent::MouseButtonPress)
            held_ |= button;
        if (type == QEvent::MouseButtonRelease)
            held_ &= ~Qt::MouseButtons(button);
    }
    void press(QPointF p, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, b, p); }
    void release(QPointF p, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, b, p); }
    void move(QPointF p) { mouse(QEvent::MouseMove, Qt::NoButton, p); }
    void click(QPointF p, Qt::MouseButton b = Qt::LeftButton)
    {
        press(p, b);
        release(p, b);
    }
    void wheel(QPointF p, int delta)
    {
        // Only the vertical angle delta is set and the pixel delta is left empty; in Qt, 120 is
        // one standard wheel step.
        QWheelEvent event(p, view_->mapToGlobal(p.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view_, &event);
    }
    void key(int k, const QString &text = QString())
    {
        // Only a key press is sent, with no release; text is the character the key would type and
        // is empty by default.
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(view_, &event);
    }

    QTemporaryDir dir_;
    std::unique_ptr<Orx::GFileObjects> file_;
    std::unique_ptr<Orx::Scene> scene_;
    Orx::WidgetFile *view_ = nullptr;   // owned by the scene's pack until deleted here
    // Buttons pressed through press() and not yet released; moves report these.
    Qt::MouseButtons held_ = Qt::NoButton;
};

// Defined inline so that the header can be included by several test files without duplicate
// definitions.
inline qint64 ViewTest::fakeNow = 0;
