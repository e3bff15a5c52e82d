#include "start/Module1.h"

#include "platform/DesktopShellExecute.h"
#include "platform/ExeName.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/NumberLocale.h"
#include "platform/ShowDeadline.h"
#include "platform/Twips.h"
#include "window/Accessibility.h"
#include "window/Agency.h"
#include "window/Form1.h"

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <chrono>
#include <cstdio>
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
        std::fprintf(stderr, "%s: the single-instance guard is off (%s)\n",
                     platform::exeName().toLocal8Bit().constData(),
                     lock->problem().toLocal8Bit().constData());
        std::fflush(stderr);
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
// never came to an end.
QByteArray notShownLine()
{
    return platform::exeName().toLocal8Bit() + ": the window could not be shown\n";
}

Started noWindow()
{
    instanceLock().reset();
    std::fputs(notShownLine().constData(), stderr);
    std::fflush(stderr);
    return Started::noWindow;
}

} // namespace

Started Main()
{
    const QString title = QString::fromUtf16(agency::kName);
    if (AlreadyRunning()) {
        platform::showMessage(QStringLiteral("Program zaten hafızada çalışıyor..."), title);
        return Started::otherCopy;
    }
    // From here the lock is ours; a start that hangs must not keep it.
    const platform::ShowDeadline deadline(notShownLine(), kShowBound);
    const platform::TwipsPerPixel ratio =
        platform::screenTwipsPerPixel(QGuiApplication::primaryScreen());
    TwipsPerPixelX = ratio.x;
    TwipsPerPixelY = ratio.y;

    // A line edit lays out its (empty) text in the application's font before
    // it takes its own. With the desktop's font that opens, and asks
    // fontconfig for the fallbacks of, a font that nothing shows; the boxes'
    // own font is opened anyway. Their context menus show it too.
    QApplication::setFont(window::Form1::boxFont(TwipsPerPixelY));
    window::installAccessibility();

    try {
        auto *form = new window::Form1(platform::amountLocale(), TwipsPerPixelX, TwipsPerPixelY,
                                       platform::desktopShell());
        form->setAttribute(Qt::WA_DeleteOnClose);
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
