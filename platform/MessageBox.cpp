/*
 * Blocks the caller in a nested event loop, so timers and repaints still run meanwhile.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>

namespace platform {

void showMessage(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace platform
