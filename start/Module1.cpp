#include "start/Module1.h"

#include "platform/DesktopShellExecute.h"
#include "platform/ExeName.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/NumberLocale.h"
#include "platform/ShowDeadline.h"
#include "platform/StderrLine.h"
#include "platform/Twips.h"
#include "window/Accessibility.h"
#include "window/Agency.h"
#include "window/Form1.h"

#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <chrono>
#include <new>
#include <optional>

namespace Module1 {

std::int32_t TwipsPerPixelX = 0;
std::int32_t TwipsPerPixelY = 0;

namespace {

// Held until the process ends; the kernel lets go of it however the process ends.
std::optional<platform::InstanceLock> &instanceLock()
{
    static std::optional<platform::InstanceLock> lock;
    return lock;
}

} // namespace

bool AlreadyRunning()
{
    std::optional<platform::InstanceLock> &lock = instanceLock();
    if (lock && lock->state() == platform::InstanceLock::State::acquired) {
        return false;
    }
    lock.reset();
    lock.emplace(platform::InstanceLock::runtimeDirectory(), platform::exeName());
    // The guard never keeps the user from the only copy, but a second copy
    // may now start unseen: said once, for whoever reads standard error.
    static bool told = false;
    if (lock->state() == platform::InstanceLock::State::unavailable && !told) {
        told = true;
        platform::writeStderrLine(
            QStringLiteral("the single-instance guard is off (%1)").arg(lock->problem()));
    }
    return lock->state() == platform::InstanceLock::State::heldElsewhere;
}

namespace {

// Long enough for a start on a loaded machine and under valgrind, which
// take a few seconds at most.
constexpr std::chrono::seconds kShowBound{30};

bool isShown(const QWidget &form)
{
    const QWindow *window = form.windowHandle();
    return form.isVisible() && window != nullptr && window->handle() != nullptr;
}

// What a start says when it shows no window, whether showing failed or
// never came to an end (the deadline adds where it was stuck).
QString notShown()
{
    return QStringLiteral("the window could not be shown");
}

Started noWindow()
{
    instanceLock().reset();
    platform::writeStderrLine(notShown());
    return Started::noWindow;
}

} // namespace

Started Main()
{
    const QString title = QStringView(agency::kName).toString();
    // Armed before the guard, so that no stage of the start, the lock file's
    // open included, can hang without a word; once the lock is ours, a start
    // that hangs must not keep it either.
    std::optional<platform::ShowDeadline> deadline(std::in_place, platform::stderrLine(notShown()),
                                                   kShowBound);
    deadline->reach("taking the single-instance lock");
    if (AlreadyRunning()) {
        // The message waits for the user, however long they take.
        deadline.reset();
        platform::showMessage(QStringLiteral("Program zaten hafızada çalışıyor..."), title);
        return Started::otherCopy;
    }
    deadline->reach("reading the screen");
    const platform::TwipsPerPixel ratio =
        platform::screenTwipsPerPixel(QGuiApplication::primaryScreen());
    TwipsPerPixelX = ratio.x;
    TwipsPerPixelY = ratio.y;

    // A line edit lays out its (empty) text in the application's font before
    // it takes its own. With the desktop's font that opens, and asks
    // fontconfig for the fallbacks of, a font that nothing shows; the boxes'
    // own font is opened anyway. Their context menus show it too.
    deadline->reach("loading the fonts");
    QApplication::setFont(window::Form1::boxFont(TwipsPerPixelY));
    window::installAccessibility();
    // The bridge to screen readers connects to the session bus the first
    // time anything asks whether one listens, which the window's labels do
    // as they are made. Asked here, a bus that takes the connection and
    // never answers is named when the deadline passes.
    deadline->reach("waiting for the session bus");
    QAccessible::isActive();

    try {
        deadline->reach("making the window");
        auto *form = new window::Form1(platform::amountLocale(), TwipsPerPixelX, TwipsPerPixelY,
                                       platform::desktopShell());
        form->setAttribute(Qt::WA_DeleteOnClose);
        deadline->reach("showing the window");
        form->show();
        if (!isShown(*form)) {
            form->close();
            return noWindow();
        }
    } catch (const std::bad_alloc &) {
        return noWindow();
    }
    return Started::window;
}

} // namespace Module1
