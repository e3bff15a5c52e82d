#include "window/AgencyLink.h"

#include "platform/ShellExecute.h"
#include "window/Agency.h"
#include "window/mShellExecute.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

class LinkAccessible final : public QAccessibleWidget
{
public:
    explicit LinkAccessible(AgencyLink *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return link()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        link()->open();
    }

private:
    const AgencyLink *link() const { return static_cast<const AgencyLink *>(widget()); }
};

QAccessibleInterface *linkAccessibleFactory(const QString &, QObject *object)
{
    auto *link = qobject_cast<AgencyLink *>(object);
    return link ? new LinkAccessible(link) : nullptr;
}

// Qt keeps an object's interface by the object's class as well, so one made
// while the QLabel part was being built gives way to the link's.
void makeAccessibleAsLink()
{
    static const bool installed = [] {
        QAccessible::installFactory(linkAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString agencyAddress()
{
    return QStringLiteral("http://") + QString::fromUtf16(agency::kWebHost);
}

} // namespace

AgencyLink::AgencyLink(const QString &text, platform::ShellExecute &shell, QWidget *parent)
    : QLabel(text, parent), m_shell(shell)
{
    // Moves without a button reach only widgets that track the mouse.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    makeAccessibleAsLink();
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
