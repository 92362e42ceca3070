#pragma once
// Opening a file named from outside (a command over the bus, a course folder, a command line)
// for reading. Only a regular file is opened: a FIFO would block the program in open() or
// read() for ever, and a device or socket holds no sound or text of ours.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace nerq::stream {

// The reason for a path that exists but is neither a regular file nor a directory. Not an
// errno value; fileErrorText() names it.
inline constexpr int kNotRegularFile = 0x10000;

// A descriptor of `path` opened read-only (close-on-exec, reads block as usual), or -1 with the
// reason in `error`: an errno value, EISDIR for a directory, kNotRegularFile for the rest.
// A special file is never opened in a way that can block, and a device never opened at all.
int openRegularFile(const std::string& path, int& error);

// The content of the regular file `path`, read through openRegularFile, at most `limit` bytes;
// nothing, with the reason in `error` (as there, or errno of a failed read), when it cannot be
// read.
std::optional<std::string> readRegularFile(const std::string& path, int& error,
                                           std::size_t limit = std::numeric_limits<std::size_t>::max());

// The German reason for `error` (an errno value or kNotRegularFile), for messages such as
// "kann Ausgabedatei „…“ nicht öffnen: <reason>". CP1252, like the system's messages.
std::string fileErrorText(int error);

}  // namespace nerq::stream
