#pragma once
// One run of the real program on its own Xvfb server, optionally under openbox, driven the way a
// child would drive it: pointer clicks and key presses through xdotool, and screenshots of what
// is on the screen.
#include "screen.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>

namespace e2e {

enum class WindowManager { None, Openbox };

struct ExitResult {
    bool ended = false;   // the process is gone
    bool crashed = false; // it went by a signal rather than by exit()
    int code = -1;        // its exit code, when it exited normally
};

class QuizSession {
public:
    using Timeout = std::chrono::milliseconds;

    explicit QuizSession(WindowManager windowManager, QSize screen = screenSize);
    ~QuizSession();
    QuizSession(const QuizSession &) = delete;
    QuizSession &operator=(const QuizSession &) = delete;

    // Brings up the X server, the window manager and the program; on failure lastError() says why.
    bool start();
    const QString &lastError() const { return error_; }
    bool hasWindowManager() const { return windowManager_ == WindowManager::Openbox; }
    QString display() const { return QStringLiteral(":%1").arg(displayNumber_); }

    // Input. Each returns false (and sets lastError()) when the tool failed or, for clicks, when a
    // page is not where the layout puts it, so that a twips position would miss its control.
    bool clickPixels(QPoint position, int times = 1);
    bool clickTwips(int x, int y, int times = 1);
    bool clickCentre(const TwipsRect &area);
    // Two clicks as quick as a child's double click, with the pointer still between them.
    bool doubleClickCentre(const TwipsRect &area);
    bool typeText(const QString &text);
    bool key(const QString &name);
    // Asks the window manager to close the page on the screen; false without one.
    bool closeRequest();

    QImage screenshot();
    QColor pixel(int xTwips, int yTwips);
    // The screenshot the last waitUntil() or screenshot() took.
    const QImage &lastScreenshot() const { return last_; }

    // Polls screenshots until the predicate holds; gives up early when the program has ended.
    bool waitUntil(const std::function<bool(const QImage &)> &shows, Timeout timeout = Timeout(10000));
    ExitResult waitForExit(Timeout timeout = Timeout(10000));
    bool programRunning();
    // The program's resident memory now, in KiB; 0 when it is not running.
    long residentKiB();
    QString programOutput();

    // Where the visible pages of the program are, in pixels; empty when the tool failed.
    QList<QRect> pageGeometries();

private:
    std::unique_ptr<QProcess> spawn(const QString &program, const QStringList &arguments);
    bool runTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr);
    bool startServer();
    bool startWindowManager();
    bool startProgram();
    bool pagesAtOrigin();
    void stop(std::unique_ptr<QProcess> &process);

    WindowManager windowManager_;
    QSize screen_;
    int displayNumber_ = -1;
    QTemporaryDir home_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> manager_;
    std::unique_ptr<QProcess> program_;
    QString output_;
    QString error_;
    QImage last_;
};

} // namespace e2e
