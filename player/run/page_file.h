#pragma once
// The page file the viewer reads: replaced only as a whole (a temporary file renamed over it),
// and only when no other program has it open, waiting a while for the viewer to let go.
#include <chrono>
#include <string>

namespace nerq::player {

// Whether a program has `path` open: for a page file of our own, whether the system would grant
// a write lease on it (refused while any other open file exists, this program's own included);
// where it cannot be asked so, a scan of /proc/<pid>/fd of the user's own processes (best
// effort: other users' processes are not visible there). A file opened just after the check
// is not seen either way.
bool heldOpenElsewhere(const std::string& path);

// Waits up to `patience` while another program holds the page open, then writes it whole
// (mode 0600: it may hold the learner's answers). False when it could not be written.
bool writePageFile(const std::string& path, const std::string& text,
                   std::chrono::milliseconds patience = std::chrono::milliseconds(2000));

}  // namespace nerq::player
