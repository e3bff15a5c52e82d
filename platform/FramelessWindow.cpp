/*
 * Gives the window its outline and moves it by its background. showing() sets the outline,
 * paintBackground() fills it and closing() removes it. A move runs from startMove() through
 * followMove() to endMove(), with m_moving set only when the window system did not take the move.
 */
#include "platform/FramelessWindow.h"

#include "platform/WindowActions.h"
#include "platform/WindowShape.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace platform {

FramelessWindow::FramelessWindow(QWidget &window) : m_window(window)
{
    m_window.setAttribute(Qt::WA_TranslucentBackground);
}

void FramelessWindow::showing(const QRegion &deviceOutline, const QRegion &logicalOutline)
{
    offerMoveAndCloseOnly(m_window);
    if (!setWindowShape(m_window, deviceOutline)) {
        m_window.setMask(logicalOutline);
    }
}

void FramelessWindow::closing()
{
    // Both are undone because nothing records which of the two showing() applied.
    clearWindowShape(m_window);
    m_window.clearMask();
}

void FramelessWindow::paintBackground(const QRegion &deviceOutline)
{
    QPainter painter(&m_window);
    const qreal ratio = m_window.devicePixelRatioF();
    // Cancels the painter's own scaling, so one unit is one device pixel: at ratio 1.5, a width of
    // 100 is filled as 150 units.
    painter.scale(1 / ratio, 1 / ratio);
    painter.setClipRegion(deviceOutline);
    painter.fillRect(QRect(QPoint(), m_window.size() * ratio), m_window.palette().window());
}

void FramelessWindow::startMove(const QMouseEvent &press)
{
    QWindow *const native = m_window.windowHandle();
    if (native != nullptr && native->startSystemMove()) {
        return;
    }
    m_moving = true;
    // Pressed at (500, 300) with the window at (400, 250), the offset is (100, 50); followMove()
    // subtracts it to keep that point under the pointer.
    m_grabOffset = press.globalPosition().toPoint() - m_window.pos();
}

bool FramelessWindow::followMove(const QMouseEvent &move)
{
    // A release the window never saw (the button let go outside it while
    // another grab held the mouse) ends the move all the same.
    if (m_moving && (move.buttons() & Qt::LeftButton)) {
        m_window.move(move.globalPosition().toPoint() - m_grabOffset);
        return true;
    }
    m_moving = false;
    return false;
}

bool FramelessWindow::endMove(const QMouseEvent &release)
{
    if (release.button() != Qt::LeftButton || !m_moving) {
        return false;
    }
    m_moving = false;
    return true;
}

bool FramelessWindow::isMoving() const
{
    return m_moving;
}

} // namespace platform
