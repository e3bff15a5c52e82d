/*
 * Looks through the arguments once for the two exact words the program answers itself and returns
 * the text to print, leaving the output and the exit status to the caller.
 */
#include "start/CommandLine.h"

#include <string_view>

namespace CommandLine {

std::optional<std::string> answer(int argc, const char *const *argv, const std::string &name)
{
    bool help = false;
    bool version = false;
    // Starts at 1, as argv[0] is no argument. The scan runs to the end, so the help wins over the
    // version whichever comes first.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        help = help || argument == "--help";
        version = version || argument == "--version";
    }
    if (help) {
        return "Usage: " + name +
               " [Qt options]\n"
               "Works out an agency's fee sheet: type an amount into any of the seven\n"
               "boxes and the six others are derived from it.\n"
               "\n"
               "  --help     show this help and end\n"
               "  --version  show the version and end\n"
               "\n"
               "Qt takes its own options, such as -platform xcb; other arguments are\n"
               "ignored. See the manual page, " +
               name + "(1).\n";
    }
    if (version) {
        return name + " " TOVEL_VERSION "\n";
    }
    return std::nullopt;
}

} // namespace CommandLine
