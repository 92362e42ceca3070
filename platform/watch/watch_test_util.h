#pragma once
// For tests that change a file on disk and then ask code behind a file watch: after this, the
// watch's next question reads the change's event.
#include <thread>

#include "platform/watch/file_watch.h"

namespace nerq::platform::testing {

inline void letTheWatchNotice() { std::this_thread::sleep_for(2 * FileWatch::kEventInterval); }

}  // namespace nerq::platform::testing
