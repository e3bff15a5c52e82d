#pragma once

namespace window {

/// What each part of Form1 is to assistive technology, answered in one
/// place:
/// - the window is a frame named by its caption, whose children are its
///   controls less the pictures that only decorate: a picture with no
///   accessible name of its own is left out, so that a screen reader walks
///   only what can be read or used;
/// - a control that a ClickFilter makes clickable (the "X", the eraser) is
///   a push button named by its accessible name, whose press action is a
///   click;
/// - the agency's link is a link named by its text, whose press action
///   opens the agency's page;
/// - a named picture that is not clicked (the logo) is a graphic;
/// - an amount box is an AmountAccessible, and has an UnreadableNotice that
///   speaks when its text stops reading as an amount;
/// - the text events of the boxes a key derives are not sent
///   (installAccessibleEvents);
/// - every object of the window is in Turkish (its locale on the bus), and
///   a box holding no amount is an invalid entry: installBusFilter answers
///   both, as the toolkit's bridge does not, and guards the bridge against
///   a client's hostile calls;
/// - an Announcement (the notice, the window's SheetAnnouncer) is a
///   notification named by its message, visible while it speaks.
///
/// Install it once, before the window is built, so that a tool that asks
/// while the window is being built is answered too: Module1::Main does, and
/// so does every suite that builds Form1 by itself.
///
///     installAccessibility();
///     Form1 form(separators, 15, 15, shell);
void installAccessibility();

} // namespace window
