#pragma once

#include "fee/FeeField.h"
#include "window/Announcement.h"

#include <QTimer>

namespace window {

class Form1;

/// Tells a screen reader what became of the sheet, which changes out of
/// its sight: once the user pauses in an edit (UnreadableNotice::kPause),
/// the amount at the other end of the sheet ("GEN.TOPLAM 171,10" after an
/// edit of Net, Brut, Stopaj or Ajans servisi; Net after one of Ara toplam,
/// Kdv or GEN.TOPLAM), said once; and right away a short word for the sheet
/// emptied ("Tablo temizlendi") and copied ("Tablo kopyalandı").
///
/// An edit that leaves its box without an amount derives nothing, and says
/// nothing here: the box's UnreadableNotice speaks of it.
///
///     auto *announcer = new SheetAnnouncer(form);
///     connect(box, &AmountBox::amountEdited, announcer, [=] { announcer->edited(field); });
class SheetAnnouncer final : public Announcement
{
    Q_OBJECT

public:
    /// Belongs to `form`, whose boxes and captions it reads.
    explicit SheetAnnouncer(Form1 &form);

    /// The user changed the text of `field`'s box; starts the pause again.
    void edited(fee::FeeField field);
    /// The boxes were emptied.
    void emptied();
    /// The sheet was copied.
    void copied();

    /// Whether the pause after an edit is running.
    bool isWaiting() const { return m_pause.isActive(); }

private:
    void paused();

    Form1 &m_form;
    QTimer m_pause;
    fee::FeeField m_edited = fee::FeeField::net;
};

} // namespace window
