#pragma once

#include <string>

namespace platform {

/// What the process lacks for a start, in a few words that name the limit,
/// or "" when it has what a start needs.
///
/// A start opens about ten descriptors (the X connection, the event loop's
/// wake-up pipes, fonts, the lock), maps some 30 MiB beyond the libraries
/// it was loaded with, much of it writable data (threads' stacks, the
/// allocator's arenas), and recurses deeply in fontconfig. Short of any of
/// these, the toolkit aborts with a trap, crashes, hangs or blames the
/// display; asked first, the program can say what is missing.
/// To be called before the toolkit starts, with descriptors 0 to 2 open.
///
///     if (const std::string missing = platform::missingStartResources(); !missing.empty()) {
///         // "too few file descriptors (limit 5)", or for data, which the
///         // limit counts with what is in use already, "too little memory for
///         // data (a start needs 32 MiB beyond the 2 MiB in use; limit 10 MiB)"
///     }
std::string missingStartResources();

} // namespace platform
