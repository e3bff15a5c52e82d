#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// What the program says on stderr when it cannot do its job, one line
/// that begins with its name, in the locale's encoding and without the line
/// break:
///
///     platform::stderrLine(u"the window could not be shown"_s)
///     // "tovel-ajans: the window could not be shown"
QByteArray stderrLine(const QString &text);

/// Writes stderrLine(text) and a line break to stderr, and flushes it, so
/// that the line is out even if the process ends at once.
void writeStderrLine(const QString &text);

} // namespace platform
