#pragma once

#include "platform/ErrorRecord.h"

#include <QTest>

Q_DECLARE_METATYPE(platform::ErrorRecord)

namespace platform {

// Lets QCOMPARE show both records when they differ.
inline char *toString(const ErrorRecord &record)
{
    return QTest::toString(QStringLiteral("(%1, \"%2\", \"%3\")")
                               .arg(record.number)
                               .arg(record.source, record.description));
}

} // namespace platform
