#pragma once

#include <QString>

namespace platform {

/// The running executable's base name, "tovel-ajans": the key of the
/// single-instance lock and the source of the shell's errors. A trailing
/// ".exe", which only Windows adds, is not part of it.
QString exeName();

} // namespace platform
