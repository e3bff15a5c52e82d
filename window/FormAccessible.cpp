/*
 * Answers Qt's requests for accessible interfaces through one factory, which picks an interface by
 * the object's type and returns null for the rest so that Qt keeps looking elsewhere. The form's
 * interface stores no child list: count, lookup by index and reverse lookup each rebuild it with
 * the same filter, so their indices agree while the form's children stay unchanged.
 */
#include "window/FormAccessible.h"

#include "window/ClickFilter.h"
#include "window/Form1.h"
#include "window/Picture.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

bool decorates(const QWidget *widget)
{
    const auto *picture = qobject_cast<const Picture *>(widget);
    return picture && picture->accessibleName().isEmpty();
}

class FormAccessible final : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget *form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = children();
        // A client may hold an index from before a child went away, so one out of range gives
        // null.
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
        // An interface with no widget behind it casts to null, which the list never holds, so the
        // answer is -1.
        return static_cast<int>(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> result;
        for (QObject *object : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(object);
            // Menus and dialogs parented to the form are QObject children too, but they are
            // windows of their own and are not part of its content.
            if (control && !control->isWindow() && !decorates(control)) {
                result.append(control);
            }
        }
        return result;
    }
};

QAccessibleInterface *formAccessibleFactory(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<Form1 *>(object)) {
        return new FormAccessible(form);
    }
    // A named picture that is not clicked (the logo) is read as a picture;
    // a clicked one is ClickFilter's button.
    auto *picture = qobject_cast<Picture *>(object);
    if (picture && !decorates(picture) && !ClickFilter::of(picture)) {
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void makeFormAccessible()
{
    // The static's initialiser runs on the first call only, so making several forms installs the
    // factory once.
    static const bool installed = [] {
        QAccessible::installFactory(formAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
