#pragma once
// Test helpers: code strings hold bytes of the phonetic font; tests write the bytes from 0x80
// and the control bytes as "<FF>" so that tables of cases stay readable.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/env/message_box.h"
#include "common/text/text_test_util.h"

namespace nerq::transcription::testing {

using text::testing::fromReadable;
using text::testing::readable;

// The folder of the test sources (lang/transcription): as CTest gives it, else where this
// header was compiled from, so that the tests also run by hand from any folder.
inline std::string sourceFolder() {
    const char* dir = std::getenv("NERQ_TEST_DATA");
    return dir ? dir : std::filesystem::path(__FILE__).parent_path().string();
}

using env::RecordedMessages;

}  // namespace nerq::transcription::testing
