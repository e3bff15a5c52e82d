#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace window {

/// Something said to a screen reader by itself, away from the focus: a
/// notification that shows is spoken, and takes no focus and draws nothing.
/// Qt 6.4 has no event that asks a screen reader to speak a text; a
/// description or a name that changes is not spoken, as the toolkit's bridge
/// tells the change without the new text.
///
/// To assistive technology (installAccessibility) the announcement is that
/// notification, a child of its owner's object and not among its children:
/// a screen reader meets it as it shows, and hears its message.
///
///     auto *said = new Announcement(form);
///     said->say(u"Tablo temizlendi"_s);
class Announcement : public QObject
{
    Q_OBJECT

public:
    /// Belongs to `owner`, whose accessible object is its parent.
    explicit Announcement(QWidget *owner);

    QWidget *owner() const { return m_owner; }
    /// What is said while it shows.
    QString message() const { return m_message; }
    bool isShown() const { return m_shown; }

    /// Shows `message`; one already shown is hidden first, so that the
    /// screen reader hears it again.
    void say(const QString &message);
    /// Hides it, saying nothing.
    void withdraw();

Q_SIGNALS:
    /// It showed with `message`, and the screen reader was told.
    void said(const QString &message);

private:
    void setShown(bool shown);

    QWidget *m_owner;
    QString m_message;
    bool m_shown = false;
};

} // namespace window
