#pragma once

#include <QKeySequence>
#include <QObject>

class QWidget;

namespace window {

/// Gives a widget that has no click of its own (a label, a picture) a
/// `clicked` signal: a left press on it followed by a left release inside it.
/// The press stays with the widget, so it never reaches the form underneath.
///
/// To assistive technology (installAccessibility) the widget is a push
/// button, named by its accessible name, whose press action is a click,
/// unless it is announced as what it is (the link has a role and a press
/// action of its own).
///
///     connect(new ClickFilter(eraser), &ClickFilter::clicked, this, &Form1::clearSheet);
class ClickFilter final : public QObject
{
    Q_OBJECT

public:
    enum class Role
    {
        button,
        own
    };

    /// Watches `target` and belongs to it; `key` is the key that does what
    /// the click does, if there is one.
    explicit ClickFilter(QWidget *target, Role role = Role::button, const QKeySequence &key = {});

    /// The ClickFilter watching `widget`, if any.
    static ClickFilter *of(const QObject *widget);

    /// Whether assistive technology is told the target is a push button.
    bool announcesButton() const { return m_role == Role::button; }

    /// The key that does what the click does; empty when there is none.
    QKeySequence key() const { return m_key; }

Q_SIGNALS:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_target;
    Role m_role;
    QKeySequence m_key;
    bool m_pressed = false;
};

} // namespace window
