#pragma once
// Test helpers: code strings hold bytes of the phonetic font; tests write the bytes from 0x80
// and the control bytes as "<FF>" so that tables of cases stay readable.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/env/message_box.h"

namespace nerq::transcription::testing {

inline std::string readable(std::string_view code) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : code) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '<') {
            out += c;
        } else {
            out += '<';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
            out += '>';
        }
    }
    return out;
}

// The inverse of readable(): "<XY>" with two hexadecimal digits becomes that byte.
inline std::string fromReadable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && i + 3 < text.size() && text[i + 3] == '>') {
            out += static_cast<char>(std::strtol(std::string(text.substr(i + 1, 2)).c_str(), nullptr, 16));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The folder of the test sources (lang/transcription): as CTest gives it, else where this
// header was compiled from, so that the tests also run by hand from any folder.
inline std::string sourceFolder() {
    const char* dir = std::getenv("NERQ_TEST_DATA");
    return dir ? dir : std::filesystem::path(__FILE__).parent_path().string();
}

// Records the message boxes shown while it lives.
class RecordedMessages {
public:
    RecordedMessages()
        : sink_(std::make_shared<env::RecordingSink>()), previous_(env::setMessageSink(sink_)) {}
    ~RecordedMessages() { env::setMessageSink(previous_); }
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    const std::vector<env::BoxMessage>& messages() const { return sink_->messages; }

private:
    std::shared_ptr<env::RecordingSink> sink_;
    std::shared_ptr<env::MessageSink> previous_;
};

}  // namespace nerq::transcription::testing
