#pragma once

/// Announces Form1 to assistive technology as a frame named by its
/// caption, whose children are its controls less the pictures that only
/// decorate: a picture with no accessible name of its own is left out, so
/// that a screen reader walks only what can be read or used. A named
/// picture is a graphic.
///
/// Call it before anything asks for the window's accessible interface;
/// Form1's constructor does.
void makeFormAccessible();
