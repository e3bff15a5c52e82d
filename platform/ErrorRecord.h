#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

/// The last error a routine recorded: a 32-bit number, the source that
/// raised it and its description. A cleared record has number 0 and empty
/// texts.
struct ErrorRecord
{
    qint32 number = 0;
    QString source;
    QString description;

    void clear() noexcept;

    friend bool operator==(const ErrorRecord &, const ErrorRecord &) = default;
};

/// The program's one error record. Routines that report errors instead of
/// throwing them fill it; it holds the last recorded error until someone
/// clears it. Only the window's event thread touches it.
ErrorRecord &Err() noexcept;

} // namespace platform
