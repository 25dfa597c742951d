/*
 * Builds a private X desktop out of child processes and drives the quiz on it with command-line
 * tools. start() launches Xvfb, then openbox if asked for, then the program; the later two need
 * the display number that the server step settles. Children are created by spawn() with one common
 * environment, and short-lived tools run to completion in runTool(). Failed start-up and input
 * steps return false and leave the reason in error_. No event loop runs here, so a child's exit is
 * learnt through QProcess's waits.
 */
#include "quiz_session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <thread>

namespace e2e {

namespace {

constexpr int firstDisplay = 120;
constexpr int lastDisplay = 219;
constexpr int toolTimeoutMs = 10000;
constexpr int startTimeoutMs = 10000;
constexpr int pollMs = 100;

// A display is free when no live server holds its lock; a server killed outright leaves a lock
// behind, which the next server on that number clears itself.
bool displayTaken(int number)
{
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(number));
    if (!lock.open(QIODevice::ReadOnly))
        return QFile::exists(lock.fileName());
    // The lock holds the owner's process id as padded decimal text; anything unparsable becomes 0.
    const pid_t owner = static_cast<pid_t>(lock.readAll().trimmed().toLong());
    // Zero and negative ids would address process groups in kill(), so they count as taken without
    // a call. Signal 0 delivers nothing and just tests existence: EPERM still means a live owner,
    // and ESRCH alone frees the number.
    return owner <= 0 || kill(owner, 0) == 0 || errno != ESRCH;
}

// Process-wide settings that would move or restyle what the pages draw.
const char *const unwantedVariables[] = {
    "WAYLAND_DISPLAY",   "QT_SCALE_FACTOR",      "QT_SCREEN_SCALE_FACTORS",   "QT_FONT_DPI",
    "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "QT_ENABLE_HIGHDPI_SCALING", "XAUTHORITY",
};

} // namespace

QuizSession::QuizSession(WindowManager windowManager, QSize screen)
    : windowManager_(windowManager)
    , screen_(screen)
{
}

QuizSession::~QuizSession()
{
    // Clients go before the server they are connected to. home_ is declared ahead of the
    // processes, so its directory with their logs outlives them.
    stop(program_);
    stop(manager_);
    stop(server_);
}

bool QuizSession::start()
{
    if (!home_.isValid()) {
        error_ = QStringLiteral("no temporary directory: ") + home_.errorString();
        return false;
    }
    QDir(home_.path()).mkpath(QStringLiteral("config"));
    QDir(home_.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return startServer() && (!hasWindowManager() || startWindowManager()) && startProgram();
}

// Returns the process configured but not started, so that callers can still redirect its output.
// displayNumber_ must be set beforehand, because DISPLAY is copied into the environment here.
std::unique_ptr<QProcess> QuizSession::spawn(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : unwantedVariables)
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Our own, empty configuration: openbox then runs with its stock key bindings.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("runtime")));
    process->setProcessEnvironment(environment);
    process->setProgram(program);
    process->setArguments(arguments);
    // Should the test binary itself be killed, nothing of the session outlives it; a terminated
    // Xvfb also takes its lock and socket with it.
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    return process;
}

// Runs a tool synchronously, with up to ten seconds to start and ten more to finish. A success
// leaves error_ as it was, so an older message may linger there.
bool QuizSession::runTool(const QString &program, const QStringList &arguments, QByteArray *output)
{
    const std::unique_ptr<QProcess> tool = spawn(program, arguments);
    tool->start();
    if (!tool->waitForStarted(toolTimeoutMs)) {
        error_ = program + QStringLiteral(" did not start: ") + tool->errorString();
        return false;
    }
    if (!tool->waitForFinished(toolTimeoutMs)) {
        tool->kill();
        tool->waitForFinished();
        error_ = program + QStringLiteral(" did not finish");
        return false;
    }
    if (output)
        *output = tool->readAllStandardOutput();
    if (tool->exitStatus() != QProcess::NormalExit || tool->exitCode() != 0) {
        error_ = QStringLiteral("%1 %2 failed (%3): %4")
                     .arg(program, arguments.join(QLatin1Char(' ')))
                     .arg(tool->exitCode())
                     .arg(QString::fromLocal8Bit(tool->readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

bool QuizSession::startServer()
{
    for (int number = firstDisplay; number <= lastDisplay; ++number) {
        if (displayTaken(number))
            continue;
        // Set before spawn(), since both the server's argument and DISPLAY come from display().
        displayNumber_ = number;
        server_ =
            spawn(QStringLiteral("Xvfb"), {display(), QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("%1x%2x24").arg(screen_.width()).arg(screen_.height()),
                                           QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp"), QStringLiteral("-noreset")});
        server_->setStandardOutputFile(home_.filePath(QStringLiteral("xvfb.log")));
        server_->setProcessChannelMode(QProcess::MergedChannels);
        server_->start();
        if (!server_->waitForStarted(startTimeoutMs)) {
            error_ = QStringLiteral("Xvfb did not start: ") + server_->errorString();
            return false;
        }
        const QDeadlineTimer deadline(startTimeoutMs);
        // Another server may take the number between our look and Xvfb's; then Xvfb exits and
        // the next number is tried.
        while (!server_->waitForFinished(pollMs)) {
            if (runTool(QStringLiteral("xdpyinfo"), {QStringLiteral("-display"), display()}))
                return true;
            if (deadline.hasExpired()) {
                // The error_ passed in still holds the last xdpyinfo failure, which becomes part
                // of the new message.
                error_ = QStringLiteral("Xvfb on %1 accepts no connections: %2").arg(display(), error_);
                return false;
            }
        }
        // Reached when Xvfb has exited: waitForFinished() returns false while it runs, which also
        // paces the loop above.
        server_.reset();
    }
    error_ = QStringLiteral("no free X display between :%1 and :%2").arg(firstDisplay).arg(lastDisplay);
    return false;
}

bool QuizSession::startWindowManager()
{
    manager_ = spawn(QStringLiteral("openbox"), {});
    manager_->setStandardOutputFile(home_.filePath(QStringLiteral("openbox.log")));
    manager_->setProcessChannelMode(QProcess::MergedChannels);
    manager_->start();
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!manager_->waitForFinished(pollMs) && !deadline.hasExpired()) {
        QByteArray answer;
        // wmctrl -m reports the name of the window manager that has announced itself on the
        // display, so a match means openbox has taken over, not merely been launched.
        if (runTool(QStringLiteral("wmctrl"), {QStringLiteral("-m")}, &answer) && answer.contains("Openbox"))
            return true;
    }
    error_ = QStringLiteral("openbox did not come up on ") + display();
    return false;
}

// Success means that the process has started, not that a page is drawn; callers wait for that with
// waitUntil().
bool QuizSession::startProgram()
{
    program_ = spawn(QStringLiteral(QUIZ_PROGRAM), {});
    program_->setStandardOutputFile(home_.filePath(QStringLiteral("program.log")));
    program_->setProcessChannelMode(QProcess::MergedChannels);
    program_->start();
    if (!program_->waitForStarted(startTimeoutMs)) {
        error_ = QStringLiteral(QUIZ_PROGRAM " did not start: ") + program_->errorString();
        return false;
    }
    return true;
}

// Asks with SIGTERM, then forces with SIGKILL after three seconds. The pointer is emptied
// afterwards and a null one is accepted, so this also suits a session whose start() stopped
// halfway.
void QuizSession::stop(std::unique_ptr<QProcess> &process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

// xdotool passes the windows found by the search on to getwindowgeometry through %@, and --shell
// prints KEY=value lines. A WINDOW line opens a new rectangle and the lines after it fill it in:
// X=0, Y=0, WIDTH=800, HEIGHT=600 gives QRect(0, 0, 800, 600).
QList<QRect> QuizSession::pageGeometries()
{
    QByteArray answer;
    if (!runTool(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                  QStringLiteral("zorniks-quiz"), QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                  QStringLiteral("%@")},
                 &answer))
        return {};
    QList<QRect> pages;
    for (const QByteArray &line : answer.split('\n')) {
        const int equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = line.left(equals);
        const int value = line.mid(equals + 1).toInt();
        if (name == "WINDOW")
            pages.append(QRect());
        else if (pages.isEmpty())
            continue;
        else if (name == "X")
            pages.last().moveLeft(value);
        else if (name == "Y")
            pages.last().moveTop(value);
        else if (name == "WIDTH")
            pages.last().setWidth(value);
        else if (name == "HEIGHT")
            pages.last().setHeight(value);
    }
    return pages;
}

// Layout positions are used directly as screen positions, which holds only while the visible pages
// start at 0,0. If xdotool itself fails, its message is replaced by the one about no page.
bool QuizSession::pagesAtOrigin()
{
    const QList<QRect> pages = pageGeometries();
    if (pages.isEmpty()) {
        error_ = QStringLiteral("no page of the program is on the screen");
        return false;
    }
    for (const QRect &page : pages) {
        if (page.topLeft() != QPoint(0, 0)) {
            error_ = QStringLiteral("a page is at %1,%2 rather than at the top left").arg(page.x()).arg(page.y());
            return false;
        }
    }
    return true;
}

// The page position is checked once, before the clicks. --sync waits for the pointer to arrive
// before the button goes down, and the final 1 is the left button.
bool QuizSession::clickPixels(QPoint position, int times)
{
    // 60 ms between the clicks is well inside any double-click interval (Qt's default is 400 ms).
    return pagesAtOrigin() &&
           runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(position.x()),
                    QString::number(position.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                    QString::number(times), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
}

// Integer division drops the fraction, giving the pixel that contains the position; at 15 twips to
// the pixel, 1510 would give 100.
bool QuizSession::clickTwips(int x, int y, int times)
{
    return clickPixels(QPoint(x / twipsPerPixel, y / twipsPerPixel), times);
}

// For an area with left 600, top 300, width 13800 and height 1200 the click goes to 7500, 900 in
// twips.
bool QuizSession::clickCentre(const TwipsRect &area)
{
    return clickTwips(area.left + area.width / 2, area.top + area.height / 2);
}

bool QuizSession::doubleClickCentre(const TwipsRect &area)
{
    return clickTwips(area.left + area.width / 2, area.top + area.height / 2, 2);
}

bool QuizSession::typeText(const QString &text)
{
    return runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

bool QuizSession::key(const QString &name) { return runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), name}); }

bool QuizSession::closeRequest()
{
    if (!hasWindowManager()) {
        error_ = QStringLiteral("without a window manager nothing asks a window to close");
        return false;
    }
    QByteArray windows;
    if (!runTool(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                  QStringLiteral("zorniks-quiz")},
                 &windows))
        return false;
    const QList<QByteArray> ids = windows.trimmed().split('\n');
    if (ids.size() != 1) {
        error_ = QStringLiteral("expected one page on the screen, found %1").arg(ids.size());
        return false;
    }
    // The window manager's close message: the same as its close button or Alt+F4.
    return runTool(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-c"), QString::fromLatin1(ids.first())});
}

// A tool failure returns a null image but leaves last_ at the previous shot; undecodable data
// makes last_ itself null.
QImage QuizSession::screenshot()
{
    QByteArray bitmap;
    // A plain bitmap: much quicker to write and read back than PNG, and just as exact.
    if (!runTool(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("bmp3:-")}, &bitmap))
        return {};
    last_ = QImage::fromData(bitmap, "BMP").convertToFormat(QImage::Format_RGB32);
    if (last_.isNull())
        error_ = QStringLiteral("the screenshot could not be read");
    return last_;
}

QColor QuizSession::pixel(int xTwips, int yTwips) { return pixelAt(screenshot(), xTwips, yTwips); }

// The screen is examined before the deadline, so even a zero timeout gets one look. If the final
// screenshot came back null, the more exact error from screenshot() is kept.
bool QuizSession::waitUntil(const std::function<bool(const QImage &)> &shows, Timeout timeout)
{
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        const QImage shot = screenshot();
        if (!shot.isNull() && shows(shot))
            return true;
        if (deadline.hasExpired()) {
            if (!shot.isNull())
                error_ = QStringLiteral("the screen did not show what was awaited");
            return false;
        }
        if (!programRunning()) {
            error_ = QStringLiteral("the program ended while the screen was awaited");
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
}

// The state test comes first because waitForFinished() also returns false for a process already
// known to have ended, which the negation would turn into running. A timeout of 0 polls without
// blocking.
bool QuizSession::programRunning()
{
    // Without an event loop QProcess learns of the exit only when asked to wait for it.
    return program_ && program_->state() != QProcess::NotRunning && !program_->waitForFinished(0);
}

ExitResult QuizSession::waitForExit(Timeout timeout)
{
    if (!program_)
        return {};
    // An exit noticed earlier, for instance by programRunning(), must skip the wait, which would
    // return false and look like a timeout.
    if (program_->state() != QProcess::NotRunning && !program_->waitForFinished(static_cast<int>(timeout.count())))
        return {};
    // QProcess defines the exit code for normal exits only, hence -1 after a crash.
    const bool crashed = program_->exitStatus() == QProcess::CrashExit;
    return {true, crashed, crashed ? -1 : program_->exitCode()};
}

QString QuizSession::programOutput()
{
    QFile log(home_.filePath(QStringLiteral("program.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

long QuizSession::residentKiB()
{
    if (!programRunning())
        return 0;
    QFile status(QStringLiteral("/proc/%1/status").arg(program_->processId()));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // From a line such as "VmRSS:  5120 kB", mid(6) drops the label and the first word left is
    // 5120.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

} // namespace e2e
