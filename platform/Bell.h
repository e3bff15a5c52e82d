#pragma once

namespace platform {

/// The desktop's bell, which the program rings when a key the user pressed
/// does nothing, so that the key is not taken to have worked.
///
///     platform::desktopBell().ring();
///
/// A test puts a bell of its own in its place to count the rings.
class Bell
{
public:
    virtual ~Bell() = default;

    virtual void ring() = 0;

protected:
    Bell() = default;
    Bell(const Bell &) = default;
    Bell &operator=(const Bell &) = default;
};

/// The desktop's own bell (on X11 the server's, which a desktop may show as
/// a flash instead of a sound); it lasts as long as the program.
Bell &desktopBell();

} // namespace platform
