/*
 * Sends each ring on to Qt's application beep.
 */
#include "platform/Bell.h"

#include <QApplication>

namespace platform {

namespace {

class DesktopBell final : public Bell
{
public:
    void ring() override { QApplication::beep(); }
};

} // namespace

Bell &desktopBell()
{
    // Made at the first call; callers must not delete it.
    static DesktopBell bell;
    return bell;
}

} // namespace platform
