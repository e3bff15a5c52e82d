#pragma once

namespace window {

/// Spares assistive technology the stream of text events that a key raises
/// in the boxes it derives: a key in one box rewrites the six others, and
/// the toolkit tells every rewrite (the old text out, the new one in, the
/// caret at its end) to every client on the bus, which reads each box back.
/// A screen reader reads a box when the user reaches it, so the text, caret,
/// selection and value events of an amount box that is not its window's
/// focus widget are dropped. Everything else goes through as before: the
/// focused box's own events, every box's name, description and state (a
/// client may keep those until it is told they changed), and the
/// notifications. A client that asks any box for its text at any time gets
/// the text it holds.
///
/// installAccessibility() installs it, once, in front of the update handler
/// it finds; a handler installed later sees the events before it does.
void installAccessibleEvents();

} // namespace window
