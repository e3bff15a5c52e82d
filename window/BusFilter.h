#pragma once

#include <QString>

#include <functional>

class QAccessibleInterface;

namespace window {

/// What the program answers itself of a screen reader's calls on the
/// accessibility bus (AT-SPI), in front of the toolkit's bridge; every other
/// call goes to the bridge as it came.
///
/// - A range's extents (Text.GetRangeExtents): the bridge unites the
///   rectangles of every offset up to the end a client gives, one by one,
///   and at an end of 2^31 - 1 never stops. The range is taken into the
///   text first.
/// - An inserted text (EditableText.InsertText): the bridge takes the
///   text's length from the client and pads the text to it with whatever
///   memory follows. The length is taken at most as long as the text sent.
/// - Moving the caret (Text.SetCaretOffset): the bridge always says it
///   moved. It says whether the offset asked lay within the text.
/// - A call without the arguments its method takes, which the bridge
///   would read past (Properties.Get without them crashed the program):
///   refused as invalid arguments.
/// - An object's locale (the Accessible's Locale property), which the
///   bridge does not answer: as `facts` says it.
/// - An object's state (Accessible.GetState): the bridge's, and an invalid
///   entry where `facts` says so (the toolkit's state has no such bit).
///
/// Install it once, with the accessibility factory: it steps in front of
/// the bridge when the bridge comes onto the bus, and does nothing in a
/// process where no bridge ever does (offscreen, no bus).
struct BusFacts
{
    /// The locale an object's words are in ("tr_TR"), or "" for the
    /// application's.
    std::function<QString(QAccessibleInterface &)> locale;
    /// Whether an object holds an entry that is not valid.
    std::function<bool(QAccessibleInterface &)> invalidEntry;
};
void installBusFilter(BusFacts facts);

} // namespace window
