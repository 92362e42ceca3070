#pragma once
// Test support for the audio units: sound files made on the spot, fixtures, and a wave output
// run on a loop of its own with every message recorded.
#include <cstdlib>
#include <memory>
#include <string>

#include "audio/bytes.h"
#include "audio/fake_wave_device.h"
#include "audio/wav_file.h"
#include "audio/waver.h"
#include "common/env/message_box.h"
#include "common/stream/test_folder.h"
#include "platform/loop/simple_loop.h"

namespace nerq::audio {

inline std::string fixture(const std::string& name) {
    return std::string(std::getenv("NERQ_TEST_DATA")) + "/testdata/" + name;
}

inline std::string readFile(const std::string& name) { return stream::TestFolder::read(name); }

// `count` bytes counting up, so that a misplaced byte shows.
inline std::string pattern(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

// A canonical WAV file holding `data`.
inline std::string wavFile(int channels, std::uint32_t rate, int bits, const std::string& data) {
    std::string header = wavHeader(channels, rate, kWavHeaderSize + std::int64_t(data.size()), bits);
    return header + data;
}

// A chunk: identifier, length, body.
inline std::string chunk(const std::string& id, const std::string& body, std::uint32_t length) {
    std::string c = id;
    appendLe32(c, length);
    return c + body;
}
inline std::string chunk(const std::string& id, const std::string& body) {
    return chunk(id, body, std::uint32_t(body.size()));
}

inline std::string fmtBody(int channels, std::uint32_t rate, int bits, int tag = 1) {
    std::string f;
    appendLe16(f, std::uint32_t(tag));
    appendLe16(f, std::uint32_t(channels));
    appendLe32(f, rate);
    appendLe32(f, rate * std::uint32_t(channels * bits / 8));
    appendLe16(f, std::uint32_t(channels * bits / 8));
    appendLe16(f, std::uint32_t(bits));
    return f;
}

inline std::string riff(const std::string& chunks) {
    std::string r = "RIFF";
    appendLe32(r, std::uint32_t(chunks.size() + 4));
    return r + "WAVE" + chunks;
}

// A wave output on a fake device, with the message boxes recorded.
struct WaverRig {
    // Runs every notification that is due.
    void settle() {
        while (loop.processEvents()) {
        }
    }
    // Lets the device play everything, buffer by buffer.
    void playOut() {
        settle();
        while (device.completeOne()) settle();
    }

    loop::SimpleLoop loop;
    FakeWaveDevice device;
    env::RecordedMessages boxes;
    TWaver waver{loop, device};
    stream::TestFolder folder;
};

}  // namespace nerq::audio
