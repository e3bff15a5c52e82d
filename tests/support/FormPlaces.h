#pragma once

#include <QPoint>
#include <QRect>

/// Places in the window that no control names, found from the controls
/// around them, so that they follow the layout wherever it moves.
namespace testing {

/// The bare background along the window's top edge: right of the logo, left
/// of the "X" and above the banner. Nothing is drawn there but the form.
template <typename Form> QRect backgroundAboveTheBanner(const Form &form)
{
    const QRect logo = form.control(u"Image1")->geometry();
    const QRect close = form.control(u"Label13")->geometry();
    const QRect banner = form.control(u"Label8")->geometry();
    return {QPoint(logo.right() + 1, 0), QPoint(close.left() - 1, banner.top() - 1)};
}

} // namespace testing
