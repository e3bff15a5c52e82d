#pragma once

#include <QLabel>

namespace platform {
class ShellExecute;
}

namespace window {

/// The agency's web link, a label of the window like any other (Label10 in
/// the layout) that also opens "http://" + agency::kWebHost.
///
/// It underlines itself on every mouse move over it; the form calls
/// leave() when the mouse crosses its bare background, so moves over the
/// form's other controls leave the underline as it is. open() asks the
/// shell for the page and ignores the outcome: the window stays as it was
/// when the page cannot be opened. The link shows the pointing hand and
/// reads as a link to accessibility tools, whose press action opens it.
/// The keyboard reaches it with Tab, never with a click; while it has the
/// focus it is framed, and Enter opens it.
///
///     auto *link = new AgencyLink(u"tovelajans.example"_s, shell, form);
///     connect(new ClickFilter(link, ClickFilter::Role::own), &ClickFilter::clicked, link,
///             &AgencyLink::open);
///     connect(form, &Form1::backgroundMouseMoved, link, &AgencyLink::leave);
///
/// `shell` must outlive the link.
class AgencyLink final : public QLabel
{
    Q_OBJECT

public:
    AgencyLink(const QString &text, platform::ShellExecute &shell, QWidget *parent);

    /// Opens the agency's page.
    void open() const;

    /// Takes the underline away.
    void leave();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setUnderline(bool on);

    platform::ShellExecute &m_shell;
};

} // namespace window
