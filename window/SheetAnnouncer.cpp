#include "window/SheetAnnouncer.h"

#include "window/AmountBox.h"
#include "window/Form1.h"
#include "window/Layout.h"
#include "window/UnreadableNotice.h"

#include <QLabel>

namespace window {

namespace {

// The amounts the user gives and the ones derived from them: the net and
// what it costs in all, each worked out from the other.
fee::FeeField otherEnd(fee::FeeField edited)
{
    switch (edited) {
    case fee::FeeField::net:
    case fee::FeeField::brut:
    case fee::FeeField::stopaj:
    case fee::FeeField::ajans:
        return fee::FeeField::geneltoplam;
    case fee::FeeField::toplam:
    case fee::FeeField::kdv:
    case fee::FeeField::geneltoplam:
        break;
    }
    return fee::FeeField::net;
}

} // namespace

SheetAnnouncer::SheetAnnouncer(Form1 &form) : Announcement(&form), m_form(form)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(UnreadableNotice::kPause);
    connect(&m_pause, &QTimer::timeout, this, &SheetAnnouncer::paused);
}

void SheetAnnouncer::edited(fee::FeeField field)
{
    m_edited = field;
    m_pause.start();
}

void SheetAnnouncer::emptied()
{
    // A pause still running then finds the edited box empty, and says nothing.
    say(QStringLiteral("Tablo temizlendi"));
}

void SheetAnnouncer::copied()
{
    say(QStringLiteral("Tablo kopyalandı"));
}

void SheetAnnouncer::paused()
{
    const auto *edited = static_cast<const AmountBox *>(m_form.box(m_edited));
    if (edited->text().isEmpty() || edited->mark() != AmountMark::current) {
        return;
    }
    const fee::FeeField far = otherEnd(m_edited);
    const QString amount = m_form.box(far)->text();
    if (amount.isEmpty()) {
        return;
    }
    const auto *caption = static_cast<const QLabel *>(m_form.control(layout::captionOf(far)));
    say(caption->text() + u' ' + amount);
}

} // namespace window
