#include "window/Form1.h"

#include "fee/Recalculate.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"
#include "window/AgencyLink.h"
#include "window/AmountBox.h"
#include "window/ClickFilter.h"
#include "window/MenuActions.h"
#include "window/Outline.h"
#include "window/PanelCache.h"
#include "window/Picture.h"
#include "window/SheetAnnouncer.h"
#include "window/SheetText.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QSvgRenderer>

#include <algorithm>
#include <memory>
#include <vector>

namespace window {

namespace {

QFont fontOf(const layout::Font &font, int twipsPerPixelY)
{
    return platform::windowFont(font.face, font.points, font.bold, twipsPerPixelY);
}

// Given the SVG itself, Qt would load its SVG icon-engine plugin and draw
// the icon at four sizes up to 128 pixels before the window maps. Drawn
// once at its own size, the icon reaches the window system as the same
// pixels without either; a desktop that shows it larger takes the theme's
// icon named by the desktop file.
QIcon windowIconOf(const QString &resource)
{
    QSvgRenderer renderer(resource);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

bool sameFont(const layout::Font &a, const layout::Font &b)
{
    return a.face == b.face && a.points == b.points && a.bold == b.bold;
}

// The layout's boxes, ordered by `key` of each.
template <typename Key> std::vector<const layout::Control *> boxesBy(Key key)
{
    std::vector<const layout::Control *> boxes;
    for (const layout::Control &control : layout::kControls) {
        if (control.kind == layout::Kind::box) {
            boxes.push_back(&control);
        }
    }
    std::ranges::sort(boxes, {}, [&key](const layout::Control *box) { return key(*box); });
    return boxes;
}

// The fields in the order their boxes stand in the window, from the top down.
std::vector<fee::FeeField> fieldsTopToBottom()
{
    std::vector<fee::FeeField> fields;
    for (const layout::Control *box :
         boxesBy([](const layout::Control &control) { return control.place.top; })) {
        fields.push_back(*box->field);
    }
    return fields;
}

} // namespace

Form1::Form1(const fee::AmountLocale &locale, int twipsPerPixelX, int twipsPerPixelY,
             platform::ShellExecute &shell, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_locale(locale),
      m_twipsPerPixelX(twipsPerPixelX), m_twipsPerPixelY(twipsPerPixelY)
{
    const layout::Form &form = layout::kForm;
    setWindowTitle(form.caption.toString());
    setWindowIcon(windowIconOf(form.icon.toString()));
    setFont(fontOf(form.font, m_twipsPerPixelY));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::formColor(form.backColor));
    palette.setColor(QPalette::WindowText, platform::formColor(form.foreColor));
    setPalette(palette);
    setMouseTracking(true);
    m_announcer = new SheetAnnouncer(*this);

    // Qt draws a later sibling over an earlier one, the reverse of the table.
    for (std::size_t i = layout::kControlCount; i-- > 0;) {
        m_controls[i] = makeControl(layout::kControls[i], shell);
    }

    const std::vector<const layout::Control *> stops =
        boxesBy([](const layout::Control &control) { return control.tabIndex; });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        setTabOrder(control(layout::ControlName(*stops[i - 1])),
                    control(layout::ControlName(*stops[i])));
    }

    const QKeySequence clearKey(Qt::Key_Escape);
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_Q);
    connect(new ClickFilter(control(u"Image6"), ClickFilter::Role::button, clearKey),
            &ClickFilter::clicked, this, &Form1::clearSheet);
    connect(new ClickFilter(control(u"Label13"), ClickFilter::Role::button, closeKey),
            &ClickFilter::clicked, this, &Form1::close);
    auto *link = static_cast<AgencyLink *>(control(u"Label10"));
    // The link is the one control besides the boxes that the keyboard
    // reaches, right after the last of them.
    setTabOrder(control(layout::ControlName(*stops.back())), link);
    connect(new ClickFilter(link, ClickFilter::Role::own), &ClickFilter::clicked, link,
            &AgencyLink::open);
    connect(this, &Form1::backgroundMouseMoved, link, &AgencyLink::leave);

    // Window-wide, so that they act from any box and the boxes' key
    // filter never sees them.
    connect(new QShortcut(clearKey, this), &QShortcut::activated, this, &Form1::clearSheet);
    connect(new QShortcut(closeKey, this), &QShortcut::activated, this, &Form1::close);
    // The window's and the boxes' context menus show the window's actions,
    // each menu as items of its own.
    auto *copy = new QAction(QStringLiteral("Tabloyu kopyala"), this);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copy, &QAction::triggered, this, &Form1::copySheet);
    addAction(copy);
    // Triggered from the boxes' menus, whose Undo and Redo items they
    // stand behind; not items of their own.
    m_undo = new QAction(this);
    connect(m_undo, &QAction::triggered, this, &Form1::undo);
    m_redo = new QAction(this);
    connect(m_redo, &QAction::triggered, this, &Form1::redo);
    updateUndoActions();
    for (AmountBox *amount : m_boxes) {
        amount->addAction(copy);
        amount->setUndoActions(m_undo, m_redo);
    }

    // The window opens at its own fixed size in the normal state, whatever
    // state a desktop would restore, and takes the shape of its rounded
    // outline: where the window system honours the mask, clicks on the cut
    // corners reach what lies behind.
    setWindowState(Qt::WindowNoState);
    const QSize size =
        outlineSize(form.size.width, form.size.height, m_twipsPerPixelX, m_twipsPerPixelY);
    setFixedSize(size);
    box(fee::FeeField::net)->setFocus();
}

QFont Form1::boxFont(int twipsPerPixelY)
{
    return fontOf(layout::ControlName(u"net").row().font, twipsPerPixelY);
}

QWidget *Form1::makeControl(const layout::Control &control, platform::ShellExecute &shell)
{
    QWidget *widget = nullptr;
    switch (control.kind) {
    case layout::Kind::box: {
        auto *amount = new AmountBox(m_locale, this);
        amount->setStyle(&m_panelCache);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const fee::FeeField field = *control.field;
        m_boxes[fee::fieldIndex(field)] = amount;
        // Only a change the user makes derives the sheet: Recalculate and the
        // eraser write with AmountBox::write(), and moving between boxes
        // changes no text.
        connect(amount, &AmountBox::amountEdited, this,
                [this, field](bool reads) { deriveFrom(field, reads); });
        connect(amount, &AmountBox::amountEdited, m_announcer,
                [this, field] { m_announcer->edited(field); });
        widget = amount;
        break;
    }
    case layout::Kind::label:
    case layout::Kind::link: {
        const QString text = control.content.toString();
        QLabel *label = control.kind == layout::Kind::link ? new AgencyLink(text, shell, this)
                                                           : new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        const Qt::Alignment horizontal =
            control.align == layout::Align::right ? Qt::AlignRight : Qt::AlignLeft;
        label->setAlignment(horizontal | Qt::AlignTop);
        // A fixed-size label wraps its caption at blanks; one sized to its text never needs to.
        label->setWordWrap(!control.autoSize);
        QPalette palette = label->palette();
        if (control.foreColor) {
            palette.setColor(QPalette::WindowText, platform::formColor(*control.foreColor));
        }
        if (control.opaque && control.backColor) {
            palette.setColor(QPalette::Window, platform::formColor(*control.backColor));
            label->setAutoFillBackground(true);
        }
        label->setPalette(palette);
        widget = label;
        break;
    }
    case layout::Kind::picture:
        widget = new Picture(control.content.toString(), this);
        break;
    }

    widget->setObjectName(control.name.toString());
    if (!control.accessibleName.isEmpty()) {
        widget->setAccessibleName(control.accessibleName.toString());
    }
    // A control in the form's font inherits it: resolving a font of its own
    // for each one is most of what building the window costs.
    if (control.kind != layout::Kind::picture && !sameFont(control.font, layout::kForm.font)) {
        widget->setFont(fontOf(control.font, m_twipsPerPixelY));
    }
    const QRect place = toPixels(control.place);
    if (control.autoSize) {
        widget->move(place.topLeft());
        widget->adjustSize();
    } else {
        widget->setGeometry(place);
    }
    return widget;
}

QRect Form1::toPixels(const layout::Twips &twips) const
{
    const platform::PixelSpan x = platform::pixelSpan(twips.left, twips.width, m_twipsPerPixelX);
    const platform::PixelSpan y = platform::pixelSpan(twips.top, twips.height, m_twipsPerPixelY);
    return {x.start, y.start, x.length, y.length};
}

std::string Form1::GetText(fee::FeeField field) const
{
    const AmountBox *amount = m_boxes[fee::fieldIndex(field)];
    // A box marked as no amount holds none, although what a cut paste left
    // of its text may read as one.
    if (amount->mark() == AmountMark::unreadable) {
        return {};
    }
    return amount->text().toStdString();
}

void Form1::SetText(fee::FeeField field, std::string_view text)
{
    AmountBox *const target = m_boxes[fee::fieldIndex(field)];
    const QString written = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // An edit that leaves the amount as it was (a trailing zero after the
    // decimal separator, a third decimal that rounds away) derives the same
    // texts again; rewriting them would only lay out and repaint
    // the boxes for nothing.
    if (target->text() != written) {
        target->write(written);
    }
}

QLineEdit *Form1::box(fee::FeeField field) const
{
    return m_boxes[fee::fieldIndex(field)];
}

QWidget *Form1::control(layout::ControlName name) const
{
    return m_controls[name.index()];
}

void Form1::deriveFrom(fee::FeeField edited, bool reads)
{
    const AmountBox::Edit &edit = m_boxes[fee::fieldIndex(edited)]->lastEdit();
    SheetState before = sheetState(edited);
    before.boxes[fee::fieldIndex(edited)] = edit.before;
    fee::Recalculate(edited, *this, m_locale.separators);
    // When the edited text does not read, nothing in the other boxes comes
    // from it, not even what this derivation has just rewritten from their
    // own earlier texts.
    for (const fee::FeeField field : fee::kAllFields) {
        m_boxes[fee::fieldIndex(field)]->setStale(!reads && field != edited);
    }
    m_history.record(before, sheetState(edited),
                     edit.typing ? SheetHistory::Kind::typing : SheetHistory::Kind::whole);
    updateUndoActions();
}

void Form1::clearSheet()
{
    std::optional<fee::FeeField> focus;
    for (const fee::FeeField field : fee::kAllFields) {
        if (box(field)->hasFocus()) {
            focus = field;
        }
    }
    const SheetState before = sheetState(focus);
    for (const fee::FeeField field : fee::kAllFields) {
        m_boxes[fee::fieldIndex(field)]->write(QString());
    }
    for (AmountBox *amount : m_boxes) {
        amount->setStale(false);
    }
    m_history.record(before, sheetState(focus), SheetHistory::Kind::whole);
    updateUndoActions();
    m_announcer->emptied();
}

SheetState Form1::sheetState(std::optional<fee::FeeField> focus) const
{
    SheetState state{.boxes = {}, .focus = focus};
    for (const fee::FeeField field : fee::kAllFields) {
        state.boxes[fee::fieldIndex(field)] = m_boxes[fee::fieldIndex(field)]->state();
    }
    return state;
}

// The user goes back to the box of the step, and finds its cursor where it was.
void Form1::showSheet(const SheetState &state)
{
    if (state.focus) {
        box(*state.focus)->setFocus(Qt::OtherFocusReason);
    }
    for (const fee::FeeField field : fee::kAllFields) {
        m_boxes[fee::fieldIndex(field)]->restore(state.boxes[fee::fieldIndex(field)]);
    }
    updateUndoActions();
}

void Form1::undo()
{
    if (const SheetState *shown = m_history.undo()) {
        showSheet(*shown);
    }
}

void Form1::redo()
{
    if (const SheetState *shown = m_history.redo()) {
        showSheet(*shown);
    }
}

void Form1::updateUndoActions()
{
    m_undo->setEnabled(m_history.canUndo());
    m_redo->setEnabled(m_history.canRedo());
}

void Form1::copySheet() const
{
    std::vector<SheetLine> lines;
    for (const fee::FeeField field : fieldsTopToBottom()) {
        const AmountBox *amount = m_boxes[fee::fieldIndex(field)];
        const auto *caption = static_cast<const QLabel *>(control(layout::captionOf(field)));
        lines.push_back(
            {.caption = caption->text(), .amount = amount->text(), .state = amount->mark()});
    }
    // The family the captions are really drawn in, of those the window asks for.
    const QString family =
        QFontInfo(control(layout::captionOf(fee::FeeField::net))->font()).family();
    const SheetText text = sheetText(lines, family);
    auto copied = std::make_unique<QMimeData>();
    copied->setText(text.plain);
    copied->setHtml(text.html);
    // The clipboard owns the data it is given.
    QGuiApplication::clipboard()->setMimeData(copied.release());
    m_announcer->copied();
}

bool Form1::onBackground(QPointF position) const
{
    return childAt(position.toPoint()) == nullptr;
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    // Labels and pictures pass presses on to the form; only the bare
    // background moves the window.
    if (event->button() != Qt::LeftButton || !onBackground(event->position())) {
        event->ignore();
        return;
    }
    m_frameless.startMove(*event);
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    if (m_frameless.followMove(*event)) {
        return;
    }
    if (onBackground(event->position())) {
        Q_EMIT backgroundMouseMoved();
    } else {
        event->ignore();
    }
}

void Form1::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_frameless.endMove(*event)) {
        event->ignore();
    }
}

const QRegion &Form1::deviceOutline()
{
    const qreal ratio = devicePixelRatioF();
    if (m_outline.isEmpty() || m_outlineRatio != ratio) {
        m_outline = roundedOutline(size() * ratio, kCornerEllipse);
        m_outlineRatio = ratio;
    }
    return m_outline;
}

void Form1::showEvent(QShowEvent *event)
{
    const QSize logicalEllipse = (QSizeF(kCornerEllipse) / devicePixelRatioF()).toSize();
    m_frameless.showing(deviceOutline(), roundedOutline(size(), logicalEllipse));
    QWidget::showEvent(event);
}

void Form1::paintEvent(QPaintEvent *)
{
    m_frameless.paintBackground(deviceOutline());
}

void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    // Like a press, only the bare background has the window's own menu; and
    // a right click in the middle of a drag only goes on dragging.
    if (m_frameless.isMoving() || !onBackground(event->pos())) {
        event->ignore();
        return;
    }
    auto *menu = new QMenu(this);
    addActionsOfItsOwn(*menu, actions());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    popUp(*menu, *event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing asks nothing, since the sheet holds nothing that would be lost;
    // the outline is handed back so the window leaves as a plain rectangle.
    m_frameless.closing();
    event->accept();
}

} // namespace window
