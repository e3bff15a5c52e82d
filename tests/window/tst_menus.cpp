// The boxes' and the background's context menus as the keyboard and a
// screen reader meet them: opened by Shift+F10 and the Menu key with their
// first item active, and each with items of its own that act for the window.

#include "FormPlaces.h"
#include "ShownForm.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <memory>

using fee::FeeField;
using window::Form1;

namespace {

const QLocale turkish(QLocale::Turkish, QLocale::Turkey);

QMenu *openMenu()
{
    const auto shown = [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); };
    return QTest::qWaitFor([&shown] { return shown() != nullptr; }) ? shown() : nullptr;
}

bool closeMenu(QMenu *menu)
{
    menu->close();
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
}

QAction *itemNamed(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text().section(u'\t', 0, 0) == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

class TestMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyboardMenuStartsAtItsFirstItem_data();
    void keyboardMenuStartsAtItsFirstItem();
    void eachMenuHasItemsOfItsOwn_data();
    void eachMenuHasItemsOfItsOwn();
};

void TestMenus::keyboardMenuStartsAtItsFirstItem_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("firstActive");

    QTest::newRow("shift+f10") << u"shift+f10"_qs << true;
    QTest::newRow("the menu key, as the window system hands it over") << u"menu"_qs << true;
    QTest::newRow("the right button") << u"mouse"_qs << false;
}

void TestMenus::keyboardMenuStartsAtItsFirstItem()
{
    QFETCH(QString, how);
    QFETCH(bool, firstActive);

    const std::unique_ptr<Form1> form = testing::shownForm(turkish);
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QLineEdit *brut = form->box(FeeField::brut);
    brut->setFocus();
    QTest::keyClicks(brut, u"125"_qs);
    if (how == u"shift+f10") {
        QTest::keyClick(brut, Qt::Key_F10, Qt::ShiftModifier);
    } else if (how == u"menu") {
        // X11's Menu key reaches the focused widget as a context menu event
        // from the keyboard, not as a key.
        const QPoint centre = brut->rect().center();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, centre, brut->mapToGlobal(centre));
        QCoreApplication::sendEvent(brut, &key);
    } else {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, brut->geometry().center());
    }
    QMenu *menu = openMenu();
    QVERIFY2(menu, "no menu opened");
    // The first item that can be chosen: Undo, as 125 was typed.
    QAction *first = nullptr;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isEnabled()) {
            first = action;
            break;
        }
    }
    QVERIFY(first);
    QCOMPARE(first, menu->actions().constFirst());
    QCOMPARE(menu->activeAction(), firstActive ? first : nullptr);
    // What a screen reader is told has the focus.
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(items);
    QCOMPARE(items->child(0)->state().focused, firstActive);
    QVERIFY(closeMenu(menu));
    QCOMPARE(QApplication::focusWidget(), brut);
    QCOMPARE(brut->text(), u"125"_qs);
}

void TestMenus::eachMenuHasItemsOfItsOwn_data()
{
    QTest::addColumn<QString>("where");

    QTest::newRow("a box's menu") << u"net"_qs;
    QTest::newRow("the background's menu") << u"background"_qs;
}

// Opened twice, each menu's "Tabloyu kopyala" is an item of that menu, not
// the window's action, and copies the sheet.
void TestMenus::eachMenuHasItemsOfItsOwn()
{
    QFETCH(QString, where);

    const std::unique_ptr<Form1> form = testing::shownForm(turkish);
    QVERIFY(form);
    QTest::keyClicks(form->box(FeeField::net), u"100"_qs);
    const QPoint at = where == u"background"
                          ? testing::backgroundAboveTheBanner(*form).center()
                          : form->findChild<QWidget *>(where)->geometry().center();
    const QList<QAction *> windowActions = form->actions();
    QCOMPARE(windowActions.size(), 1);
    for (int round = 0; round < 2; ++round) {
        QGuiApplication::clipboard()->setText(u"99"_qs);
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
        QMenu *menu = openMenu();
        QVERIFY2(menu, "no menu opened");
        QAction *copy = itemNamed(*menu, u"Tabloyu kopyala"_qs);
        QVERIFY(copy);
        QVERIFY(!windowActions.contains(copy));
        QCOMPARE(copy->parent(), menu);
        QCOMPARE(copy->shortcut(), windowActions.constFirst()->shortcut());
        QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(items);
        const int index = static_cast<int>(menu->actions().indexOf(copy));
        QCOMPARE(items->child(index)->text(QAccessible::Name).section(u'\t', 0, 0),
                 u"Tabloyu kopyala"_qs);
        copy->trigger();
        QVERIFY(closeMenu(menu));
        QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith(u"Net\t100\n"_qs));
    }
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
