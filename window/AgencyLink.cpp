#include "window/AgencyLink.h"

#include "platform/ShellExecute.h"
#include "window/Agency.h"
#include "window/mShellExecute.h"

#include <QMouseEvent>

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
