#pragma once
// Writing a file so that a crash never leaves half of it: the text goes to a temporary file in
// the same folder, which is flushed to the disk and renamed over the target.
#include <functional>
#include <string>

#include "common/stream/fstream.h"

namespace nerq::sections {

// Calls write with a stream open on the temporary file, then replaces path by it (a symbolic
// link by the file it names). The new file keeps the mode of the file it replaces. Raises "\"<path>\" kann nicht geschrieben werden" when
// the file cannot be made or replaced, and the stream's errors; the target is then unchanged.
void writeFileAtomically(const std::string& path, const std::function<void(stream::TFStream&)>& write);

}  // namespace nerq::sections
