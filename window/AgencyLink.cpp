#include "window/AgencyLink.h"

#include "platform/ShellExecute.h"
#include "window/Agency.h"
#include "window/mShellExecute.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// Ties the label to its link, so that its accessible interface can find the
// link to press and drops it once the link is gone.
constexpr char kLinkProperty[] = "tovelAgencyLink";

AgencyLink *linkOf(const QObject *object)
{
    return qobject_cast<AgencyLink *>(object->property(kLinkProperty).value<QObject *>());
}

class LinkAccessible final : public QAccessibleWidget
{
public:
    explicit LinkAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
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
        if (const AgencyLink *link = linkOf(object()))
            link->open();
    }
};

QAccessibleInterface *linkAccessibleFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    return label && linkOf(label) ? new LinkAccessible(label) : nullptr;
}

void makeAccessibleAsLink(QLabel *label)
{
    static const bool installed = [] {
        QAccessible::installFactory(linkAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // An interface made before the label became a link would go on
    // reporting static text; dropping it lets the factory make the link's.
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(label);
    if (known && known->role() != QAccessible::Link)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

} // namespace

AgencyLink::AgencyLink(QLabel *label, QWidget *form, platform::ShellExecute &shell, QObject *parent)
    : QObject(parent), m_label(label), m_form(form), m_labelObject(label), m_formObject(form),
      m_shell(shell)
{
    Q_ASSERT(label && form);
    // Moves without a button only reach widgets that track the mouse, and
    // both the hover and the bare background depend on seeing every move.
    label->setMouseTracking(true);
    form->setMouseTracking(true);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    form->installEventFilter(this);
    label->setProperty(kLinkProperty, QVariant::fromValue<QObject *>(this));
    makeAccessibleAsLink(label);
}

AgencyLink::~AgencyLink()
{
    if (m_label)
        m_label->setProperty(kLinkProperty, QVariant());
}

QString AgencyLink::address()
{
    return QStringLiteral("http://") + QString::fromUtf16(agency::kWebHost);
}

void AgencyLink::open() const
{
    if (!m_form)
        return;
    // The outcome is left alone on purpose: a page that cannot be opened
    // shows nothing and leaves the window as it was.
    mShellExecute::ShellOpen(address(), platform::SW_SHOWDEFAULT, QString(), QString(),
                             QStringLiteral("open"), m_form->window()->winId(), m_shell);
}

bool AgencyLink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_formObject && event->type() == QEvent::MouseMove) {
        // Moves over the form's labels and pictures come up to the form as
        // well; only the bare background takes the underline away.
        const auto *move = static_cast<const QMouseEvent *>(event);
        if (!m_form->childAt(move->position().toPoint()))
            setUnderline(false);
        return false;
    }
    if (watched != m_labelObject)
        return false;

    switch (event->type()) {
    case QEvent::MouseMove:
        setUnderline(true);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // A click is a press and a release both on the label; the second
        // press of a double click is not a new one. The link keeps its
        // presses, so that they never reach the form as the start of a
        // window drag.
        if (event->type() != QEvent::MouseButtonRelease) {
            m_pressed = event->type() == QEvent::MouseButtonPress;
            return true;
        }
        const bool clicked = m_pressed && m_label->rect().contains(mouse->position().toPoint());
        m_pressed = false;
        if (clicked)
            open();
        return true;
    }
    default:
        return false;
    }
}

void AgencyLink::setUnderline(bool on) const
{
    QFont font = m_label->font();
    if (font.underline() == on)
        return;
    font.setUnderline(on);
    m_label->setFont(font);
}
