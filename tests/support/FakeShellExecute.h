/*
 * Stands in for the desktop shell in tests: the code under test calls execute(), and the test then
 * reads the recorded calls to see what was asked for and in which order. The answer and the
 * throwing switch are public, so a test can change them between calls.
 */
#pragma once

#include "platform/ShellExecute.h"

#include <QList>
#include <QString>
#include <QTest>

#include <new>

namespace testing {

/// A shell stand-in that opens nothing: it records every request and
/// answers each with `result`, or throws std::bad_alloc when `throws` is set.
class FakeShellExecute final : public platform::ShellExecute
{
public:
    struct Call
    {
        WId owner = 0;
        QString operation;
        QString file;
        QString parameters;
        QString directory;
        qint32 showCmd = -1;

        friend bool operator==(const Call &, const Call &) = default;
        // Found by argument-dependent lookup when QCOMPARE prints a mismatch; the caller frees the
        // returned array.
        friend char *toString(const Call &call)
        {
            return QTest::toString(
                QStringLiteral("(%1, %2, %3, %4, %5, %6)")
                    .arg(call.owner)
                    .arg(call.operation, call.file, call.parameters, call.directory)
                    .arg(call.showCmd));
        }
    };

    explicit FakeShellExecute(qint32 answer = platform::shellresult::kAccepted) : result(answer) {}

    qint32 execute(WId owner, const QString &operation, const QString &file,
                   const QString &parameters, const QString &directory, qint32 showCmd) override
    {
        // Recorded before the throw, so that a failed request appears in the list too.
        calls.append({owner, operation, file, parameters, directory, showCmd});
        if (throws) {
            throw std::bad_alloc();
        }
        return result;
    }

    qint32 result;
    bool throws = false;
    QList<Call> calls;
};

} // namespace testing

Q_DECLARE_METATYPE(testing::FakeShellExecute::Call)
