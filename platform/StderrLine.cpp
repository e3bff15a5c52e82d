/*
 * Composes the line in stderrLine() and writes it from writeStderrLine().
 */
#include "platform/StderrLine.h"

#include "platform/ExeName.h"

#include <cstdio>

namespace platform {

QByteArray stderrLine(const QString &text)
{
    return (exeName() + QStringLiteral(": ") + text).toLocal8Bit();
}

void writeStderrLine(const QString &text)
{
    const QByteArray line = stderrLine(text) + '\n';
    // Counts encoded bytes, since one character may take several.
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace platform
