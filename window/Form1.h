#pragma once

#include "fee/AmountLocale.h"
#include "fee/FeeField.h"
#include "fee/FeeSheet.h"
#include "platform/FramelessWindow.h"
#include "platform/ShellExecute.h"
#include "window/Layout.h"
#include "window/PanelCache.h"
#include "window/SheetHistory.h"

#include <QFont>
#include <QRegion>
#include <QWidget>

#include <array>

class QAction;
class QLineEdit;

namespace window {

class AmountBox;
class SheetAnnouncer;

/// The calculator window: a frameless, rounded window with the seven amount
/// boxes, their captions and the agency's identity, laid out from
/// layout::kControls. It is also the fee sheet: the seven box texts are the
/// sheet's whole state, and fee::Recalculate reads and writes them here.
///
/// Typing filters each character, and every change the user makes to a
/// box's text derives the sheet from that box; the program writes a box
/// only through SetText and the eraser. Undo and Redo in a box's menu take
/// the whole sheet back and forward by one step (SheetHistory): an edit
/// with the derivation it caused, typing in one box, or the eraser. The
/// eraser or Escape clears the boxes; the "X" or Ctrl+Q closes the window;
/// a left press on the bare background moves it. While the edited box holds no amount (empty, or a
/// text that does not read), those of the six others that hold a text are
/// shown as out of date. Ctrl+Shift+C, or "Tabloyu kopyala" in the boxes'
/// and the background's context menus, copies the whole sheet. A screen
/// reader hears what became of the sheet (SheetAnnouncer).
///
///     Form1 form(platform::amountLocale(), 15, 15, shell);
///     form.show(); // 265 × 337 pixels, the focus in net
class Form1 final : public QWidget, public fee::FeeSheet
{
    Q_OBJECT

public:
    /// `locale` says how the amounts are read and written; the two
    /// ratios, as platform::screenTwipsPerPixel gives them, turn the layout's
    /// twips into pixels; `shell` opens the agency's
    /// page when its link is clicked, and must outlive the window.
    Form1(const fee::AmountLocale &locale, int twipsPerPixelX, int twipsPerPixelY,
          platform::ShellExecute &shell, QWidget *parent = nullptr);

    /// The font of the amount boxes (the grand total's aside) at
    /// `twipsPerPixelY`. A line edit lays out its text in the application's
    /// font before it takes its own, so the program makes this its
    /// application font to open no other.
    static QFont boxFont(int twipsPerPixelY);

    std::string GetText(fee::FeeField field) const override;
    void SetText(fee::FeeField field, std::string_view text) override;

    /// The box of `field`. Whatever changes its text through the line edit
    /// (setText() included) makes an edit of the user's, which derives the
    /// sheet; the program's own writes go through SetText.
    QLineEdit *box(fee::FeeField field) const;

    /// The control named `name` in the layout (u"net", u"Label9(2)", u"Image6").
    QWidget *control(layout::ControlName name) const;

    /// Writes "" into the seven boxes in tab order: no
    /// recalculation follows and the focus stays where it is. No box is out
    /// of date afterwards. Undo gives the sheet back, and a screen reader hears
    /// "Tablo temizlendi".
    void clearSheet();

    /// Puts the seven captions and box texts on the clipboard, from the top
    /// of the window down, as plain text and as a table (see sheetText). A
    /// screen reader hears "Tablo kopyalandı".
    void copySheet() const;

Q_SIGNALS:
    /// The mouse moved over the bare background, not over a control.
    void backgroundMouseMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void deriveFrom(fee::FeeField edited, bool reads);
    SheetState sheetState(std::optional<fee::FeeField> focus) const;
    void showSheet(const SheetState &state);
    void undo();
    void redo();
    void updateUndoActions();
    QWidget *makeControl(const layout::Control &control, platform::ShellExecute &shell);
    QRect toPixels(const layout::Twips &twips) const;
    bool onBackground(QPointF position) const;
    /// The rounded outline in the device pixels of the window's surface.
    const QRegion &deviceOutline();

    // Declared first so that it is built before the boxes that use it; the
    // boxes drop it (a QPointer) when it goes before them.
    PanelCache m_panelCache;
    fee::AmountLocale m_locale;
    int m_twipsPerPixelX;
    int m_twipsPerPixelY;
    std::array<QWidget *, layout::kControlCount> m_controls{};
    std::array<AmountBox *, fee::kFieldCount> m_boxes{};
    // Steps enough for any slip a user would go back on, few enough that a
    // box pasted into a thousand times holds no more.
    SheetHistory m_history{100};
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    // What a screen reader hears of the sheet; a child of the window.
    SheetAnnouncer *m_announcer = nullptr;
    QRegion m_outline;
    qreal m_outlineRatio = 0;
    platform::FramelessWindow m_frameless{*this};
};

} // namespace window
