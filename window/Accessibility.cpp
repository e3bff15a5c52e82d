/*
 * Tells assistive tools what the window's controls are, through Qt's accessibility interfaces.
 * Installing it registers a factory that Qt calls when an object's interface is first wanted; the
 * factory looks at the object's type and its click filter and returns a matching interface, or
 * null to leave the object to Qt. Those interfaces keep no copies of state: names, keys and
 * visibility are read from the control on each query. Two further functions, for an object's
 * locale and for invalid entries, are handed to the bus filter.
 */
#include "window/Accessibility.h"

#include "window/AccessibleEvents.h"
#include "window/AgencyLink.h"
#include "window/AmountAccessible.h"
#include "window/AmountBox.h"
#include "window/Announcement.h"
#include "window/BusFilter.h"
#include "window/ClickFilter.h"
#include "window/Form1.h"
#include "window/Picture.h"
#include "window/SelectionAfterFocus.h"
#include "window/UnreadableNotice.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace window {

namespace {

// A picture without an accessible name counts as decoration. The form leaves it out of its
// children and the factory gives it no graphic interface, so both must use this one test. A null
// widget or one of another class gives false.
bool decorates(const QWidget *widget)
{
    const auto *picture = qobject_cast<const Picture *>(widget);
    return picture && picture->accessibleName().isEmpty();
}

// Counting, fetching and finding a child all go through the same filtered list, so an index from
// one is valid in the others as long as the form's children do not change.
class FormAccessible final : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget *form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = children();
        if (index < 0 || index >= shown.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(shown[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child == nullptr) {
            return -1;
        }
        // An object that is no widget casts to null, which the list never holds, so it gives -1
        // just as a child left out of the list does.
        return static_cast<int>(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    // Built anew on each call, in the order of the form's own child list. Children that are
    // windows themselves are left out; hidden controls stay in.
    QList<QWidget *> children() const
    {
        QList<QWidget *> result;
        for (QObject *object : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(object);
            if (control && !control->isWindow() && !decorates(control)) {
                result.append(control);
            }
        }
        return result;
    }
};

class ButtonAccessible final : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            return;
        }
        // Queued, so that the tool's call is answered before the click
        // runs: the "X" ends the program.
        if (ClickFilter *filter = ClickFilter::of(object())) {
            // The filter is the call's context object, so if it is destroyed before the event loop
            // gets to the click, the call is dropped.
            QMetaObject::invokeMethod(filter, &ClickFilter::clicked, Qt::QueuedConnection);
        }
    }

    // The key that does what a press does, as the button's tool tip shows it.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description || t == QAccessible::Accelerator) {
            return key();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        // A button without a key reports no bindings at all, rather than a list holding one empty
        // string.
        if (actionName != pressAction() || key().isEmpty()) {
            return {};
        }
        return {key()};
    }

private:
    QString key() const
    {
        const ClickFilter *filter = ClickFilter::of(object());
        return filter ? filter->key().toString(QKeySequence::NativeText) : QString();
    }
};

class LinkAccessible final : public QAccessibleWidget
{
public:
    explicit LinkAccessible(AgencyLink *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the link wins; only without one does its visible text serve as
        // the name.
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
        // Pressing is added to the actions the base class offers, so doAction must pass every
        // other name back to the base.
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
    // The cast holds because the constructor accepts nothing but an AgencyLink.
    const AgencyLink *link() const { return static_cast<const AgencyLink *>(widget()); }
};

// A notification of its owner, not among the window's children: a screen
// reader meets it when it shows.
class NoticeAccessible final : public QAccessibleObject
{
public:
    explicit NoticeAccessible(Announcement *notice) : QAccessibleObject(notice) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? notice()->message() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !notice()->isShown();
        return state;
    }

    QAccessibleInterface *parent() const override
    {
        // The link goes one way: the notice names its owner as parent, which lets a tool place it
        // in the window.
        return QAccessible::queryAccessibleInterface(notice()->owner());
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

private:
    const Announcement *notice() const { return static_cast<const Announcement *>(object()); }
};

// Anything else gets the toolkit's own interface (a label).
QAccessibleInterface *accessibleOf(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<Form1 *>(object)) {
        return new FormAccessible(form);
    }
    if (auto *amount = qobject_cast<AmountBox *>(object)) {
        // The factory can run more than once for the same box. Finding the notice stands for both
        // helpers being there, so they are made together and only when it is missing.
        if (UnreadableNotice::of(amount) == nullptr) {
            new UnreadableNotice(amount);
            new SelectionAfterFocus(amount);
        }
        return new AmountAccessible(amount);
    }
    if (auto *notice = qobject_cast<Announcement *>(object)) {
        return new NoticeAccessible(notice);
    }
    // Qt keeps an object's interface by the object's class as well, so one
    // made while the link's QLabel part was being built gives way to this one.
    if (auto *link = qobject_cast<AgencyLink *>(object)) {
        return new LinkAccessible(link);
    }
    auto *widget = qobject_cast<QWidget *>(object);
    const ClickFilter *filter = ClickFilter::of(widget);
    if (filter && filter->announcesButton()) {
        return new ButtonAccessible(widget);
    }
    auto *picture = qobject_cast<Picture *>(object);
    // A named picture with a click filter that does not announce a button falls through to null
    // here, and so does a decorative one.
    if (picture && !decorates(picture) && filter == nullptr) {
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    return nullptr;
}

// The window's captions, names and marks are Turkish whatever the
// desktop's language, and a screen reader that switches voices by an
// object's locale reads them with a Turkish voice.
QString localeOf(QAccessibleInterface &object)
{
    QObject *target = object.object();
    // An announcement is judged by the widget that owns it. Objects outside a Form1 window get an
    // empty string instead of a locale.
    if (const auto *announcement = qobject_cast<const Announcement *>(target)) {
        target = announcement->owner();
    }
    const auto *widget = qobject_cast<const QWidget *>(target);
    return widget && qobject_cast<const Form1 *>(widget->window()) ? u"tr_TR"_qs : QString();
}

bool holdsInvalidEntry(QAccessibleInterface &object)
{
    // Accessible interfaces are not QObjects, so qobject_cast cannot be used here; any interface
    // other than an amount's answers false.
    const auto *amount = dynamic_cast<const AmountAccessible *>(&object);
    return amount && amount->holdsInvalidEntry();
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleOf);
    installAccessibleEvents();
    installBusFilter({localeOf, holdsInvalidEntry});
}

} // namespace window
