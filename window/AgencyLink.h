#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>

namespace platform {
class ShellExecute;
}

/// Makes `label` the agency's web link inside `form`.
///
/// The label underlines itself on every mouse move over it and loses the
/// underline only when the mouse crosses the bare background of the form;
/// moves over the form's other controls leave it as it is. A left click on
/// it asks the shell to open "http://" + agency::kWebHost and ignores the
/// outcome: the window stays as it was when the page cannot be opened. It
/// shows the pointing hand and reads as a link to accessibility tools.
///
///     new AgencyLink(Label10, this, shell, this);
///
/// `shell` must outlive the link. Make the link before anything asks for the
/// label's accessible interface, or at least before a tool holds on to it.
class AgencyLink : public QObject
{
    Q_OBJECT

public:
    AgencyLink(QLabel *label, QWidget *form, platform::ShellExecute &shell,
               QObject *parent = nullptr);
    ~AgencyLink() override;

    /// The address the link opens.
    static QString address();

    /// Opens the agency's page, as a click on the label does.
    void open() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUnderline(bool on) const;

    QPointer<QLabel> m_label;
    QPointer<QWidget> m_form;
    // The same two as plain objects, to tell whose event the filter sees:
    // a widget being destroyed still sends events once it is no longer a
    // QLabel or QWidget, and the typed pointers must not be read then.
    const QObject *m_labelObject;
    const QObject *m_formObject;
    platform::ShellExecute &m_shell;
    bool m_pressed = false;
};
