#pragma once

#include <QString>

namespace platform {

/// Shows `text` in a modal message box with `caption` as its title, an OK
/// button only and no icon, and returns once the user has closed it, with
/// OK, Return, Escape or the title bar's close button alike.
void showMessage(const QString &text, const QString &caption);

} // namespace platform
