#pragma once
// Shared by the sound benches: fixture sounds made longer by repetition, and a device that
// finishes every buffer at once while it counts what it is given.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "audio/null_wave_device.h"

namespace nerq::bench {

inline std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(NERQ_AUDIO_TESTDATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Raw MP3 frames repeated to at least `bytes`: still one valid stream.
inline std::string repeatedFrames(const std::string& name, std::size_t bytes) {
    const std::string frames = readFixture(name);
    std::string sound;
    while (sound.size() < bytes) sound += frames;
    return sound;
}

inline std::string writeTemp(const std::string& name, const std::string& bytes) {
    const std::string path = "/tmp/nerq-bench-" + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

class CountingDevice : public audio::NullWaveDevice {
public:
    int write(const audio::WaveBuffer& buffer) override {
        if (writes++ == 0) firstWrite = std::chrono::steady_clock::now();
        bytes += buffer.size;
        return NullWaveDevice::write(buffer);
    }
    int open(unsigned device, const audio::PcmFormat& format, audio::DeviceNotify notify) override {
        writes = 0;
        return NullWaveDevice::open(device, format, std::move(notify));
    }
    std::size_t writes = 0;
    std::size_t bytes = 0;
    std::chrono::steady_clock::time_point firstWrite;
};

}  // namespace nerq::bench
