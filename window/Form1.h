#pragma once

#include "fee/FeeField.h"
#include "fee/FeeSheet.h"
#include "fee/NumberSeparators.h"
#include "platform/DesktopShellExecute.h"
#include "window/Layout.h"
#include "window/PanelCache.h"

#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <array>

class AmountBox;
class QLabel;
class QLineEdit;

/// The calculator window: a frameless, rounded window with the seven amount
/// boxes, their captions and the agency's identity, laid out from
/// layout::kControls. It is also the fee sheet: the seven box texts are the
/// sheet's whole state, and fee::Recalculate reads and writes them here.
///
/// Typing filters each character and recalculates on each key release;
/// the eraser clears the boxes; the "X" closes the window; a left press on
/// the bare background moves it.
///
///     Form1 form(platform::numberSeparators(), 15, 15);
///     form.show(); // 265 × 337 pixels, the focus in net
class Form1 final : public QWidget, public fee::FeeSheet
{
    Q_OBJECT

public:
    /// `separators` are those the amounts are read and written with; the two
    /// ratios turn the layout's twips into pixels; `shell` opens the agency's
    /// page when its link is clicked, and must outlive the window.
    Form1(const fee::NumberSeparators &separators, int twipsPerPixelX, int twipsPerPixelY,
          platform::ShellExecute &shell = platform::desktopShell(), QWidget *parent = nullptr);

    std::string GetText(fee::FeeField field) const override;
    void SetText(fee::FeeField field, std::string_view text) override;

    /// The box of `field`.
    QLineEdit *box(fee::FeeField field) const;

    QLabel *label1() const { return label(u"Label1"); }
    QLabel *label2() const { return label(u"Label2"); }
    QLabel *label3() const { return label(u"Label3"); }
    QLabel *label4() const { return label(u"Label4"); }
    QLabel *label5() const { return label(u"Label5"); }
    QLabel *label6() const { return label(u"Label6"); }
    QLabel *label7() const { return label(u"Label7"); }
    /// The banner.
    QLabel *label8() const { return label(u"Label8"); }
    /// The contact lines: 1 and 2 the telephone numbers, 3 the street address.
    QLabel *label9(int index) const;
    /// The web link's label.
    QLabel *label10() const { return label(u"Label10"); }
    /// The "X" that closes the window.
    QLabel *label13() const { return label(u"Label13"); }
    /// The logo.
    QWidget *image1() const { return control(u"Image1"); }
    QWidget *image2() const { return control(u"Image2"); }
    QWidget *image3() const { return control(u"Image3"); }
    QWidget *image4() const { return control(u"Image4"); }
    QWidget *image5() const { return control(u"Image5"); }
    /// The eraser that clears the boxes.
    QWidget *image6() const { return control(u"Image6"); }

    /// The control named `name` in the layout ("net", "Label9(2)", "Image6").
    QWidget *control(QStringView name) const;

    /// Writes "" into the seven boxes in tab order, and nothing else: no
    /// recalculation follows and the focus stays where it is.
    void clearSheet();

Q_SIGNALS:
    /// The mouse moved over the bare background, not over a control.
    void backgroundMouseMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *makeControl(const layout::Control &control);
    QRect toPixels(const layout::Twips &twips) const;
    QLabel *label(QStringView name) const;
    bool onBackground(QPointF position) const;

    // Declared first so that it is built before the boxes that use it; the
    // boxes drop it (a QPointer) when it goes before them.
    PanelCache m_panelCache;
    fee::NumberSeparators m_separators;
    int m_twipsPerPixelX;
    int m_twipsPerPixelY;
    std::array<QWidget *, layout::kControlCount> m_controls{};
    std::array<AmountBox *, fee::kFieldCount> m_boxes{};
    QRegion m_outline;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
