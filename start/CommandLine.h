#pragma once

#include <optional>
#include <string>

/// The two arguments the program answers itself, without a window, a
/// display or the single-instance guard, as Debian's programs do.
namespace CommandLine {

/// What to print on standard output before ending with status 0, when
/// `argv` holds "--help" (the usage) or "--version" (the name and the
/// version, "tovel-ajans 1.0.0"); nothing otherwise, and the program starts
/// as usual. Every other argument is left to Qt, which takes its own options
/// ("-platform xcb") and ignores the rest. `name` is the program's name as
/// its messages give it.
///
///     if (const auto answer = CommandLine::answer(argc, argv, "tovel-ajans")) {
///         std::fputs(answer->c_str(), stdout);
///         return 0;
///     }
std::optional<std::string> answer(int argc, const char *const *argv, const std::string &name);

} // namespace CommandLine
