// The link with the desktop's real handler behind it. The fake handler
// records what it is given and keeps running, as if the browser took its
// time to start.
#define QTEST_QPA_MOUSE_HANDLING

#include "ErrorRecordToString.h"
#include "FakeXdgOpen.h"
#include "platform/DesktopShellExecute.h"
#include "platform/ErrorRecord.h"
#include "window/Accessibility.h"
#include "window/Agency.h"
#include "window/Form1.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using window::Form1;
using window::installAccessibility;

class TestAgencyPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void clickHandsTheHandlerTheAddressAndReturns();
    void clickWithoutAHandlerLeavesTheWindowAndFillsErr();

private:
    testing::FakeXdgOpen m_handler;
    QTemporaryDir m_work;
    platform::DesktopShellExecute m_shell;
    // Declared after m_shell, so that the shell exists before the form is given it and is
    // destroyed after the form. Both tests share this one window.
    Form1 m_form{fee::NumberSeparators{}, 15, 15, m_shell};
    QLabel *m_link = nullptr;
};

void TestAgencyPage::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    installAccessibility();
    QVERIFY(m_handler.isValid());
    QVERIFY(m_work.isValid());
    testing::makeOnlyHandler(m_handler);
    // Relative paths used during the run now resolve inside the temporary directory, which is
    // removed with the test object.
    QVERIFY(QDir::setCurrent(m_work.path()));

    m_link = static_cast<QLabel *>(m_form.control(u"Label10"));
    m_form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_form));
}

void TestAgencyPage::init()
{
    // Err() is one record shared by the whole process. Without clearing it before each test, an
    // error left by one would fail the other's comparison with an empty record.
    platform::Err().clear();
}

// Runs after a failed test too. It ends a handler that is still running and puts back the one the
// second test takes away, so the tests do not depend on their order.
void TestAgencyPage::cleanup()
{
    m_handler.finish();
    m_handler.setInstalled(true);
}

void TestAgencyPage::clickHandsTheHandlerTheAddressAndReturns()
{
    QTest::mouseClick(&m_form, Qt::LeftButton, {}, m_link->geometry().center());

    QTRY_VERIFY(m_handler.arguments());
    QCOMPARE(*m_handler.arguments(),
             QStringList{u"http://"_s + QStringView(agency::kWebHost).toString()});
    // The handler has not finished, so the click did not wait for it.
    QVERIFY(m_handler.isRunning());
    QCOMPARE(platform::Err(), platform::ErrorRecord{});
}

void TestAgencyPage::clickWithoutAHandlerLeavesTheWindowAndFillsErr()
{
    m_handler.setInstalled(false);
    QTest::mouseClick(&m_form, Qt::LeftButton, {}, m_link->geometry().center());

    QCOMPARE(platform::Err(),
             (platform::ErrorRecord{-2147220425, u"tst_agencypage.GShell"_s,
                                    u"No application is associated with this file type."_s}));
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{&m_form});
    QVERIFY(m_form.isVisible());
    QCOMPARE(m_link->text(), QStringView(agency::kWebHost).toString());
}

QTEST_MAIN(TestAgencyPage)
#include "tst_agencypage.moc"
