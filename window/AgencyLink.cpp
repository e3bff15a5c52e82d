#include "window/AgencyLink.h"

#include "platform/ShellExecute.h"
#include "window/Agency.h"
#include "window/mShellExecute.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace window {

namespace {

QString agencyAddress()
{
    return QStringLiteral("http://") + QStringView(agency::kWebHost).toString();
}

} // namespace

AgencyLink::AgencyLink(const QString &text, platform::ShellExecute &shell, QWidget *parent)
    : QLabel(text, parent), m_shell(shell)
{
    // Moves without a button reach only widgets that track the mouse.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void AgencyLink::open() const
{
    // The outcome is left alone on purpose: a page that cannot be opened
    // shows nothing and leaves the window as it was.
    mShellExecute::ShellOpen(agencyAddress(), platform::SW_SHOWDEFAULT, QString(), QString(),
                             QStringLiteral("open"), window()->winId(), m_shell);
}

void AgencyLink::leave()
{
    setUnderline(false);
}

void AgencyLink::mouseMoveEvent(QMouseEvent *event)
{
    setUnderline(true);
    // The form sees the move as well, as it sees moves over its other controls.
    QLabel::mouseMoveEvent(event);
}

void AgencyLink::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void AgencyLink::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // The style's focus frame around the host name, inside the label.
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // Only the keyboard gives the link the focus; some styles frame only then.
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.rect = fontMetrics()
                     .boundingRect(contentsRect(), static_cast<int>(alignment()), text())
                     .adjusted(-2, -1, 2, 1)
                     .intersected(rect());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void AgencyLink::setUnderline(bool on)
{
    QFont font = this->font();
    if (font.underline() == on) {
        return;
    }
    font.setUnderline(on);
    setFont(font);
}

} // namespace window
