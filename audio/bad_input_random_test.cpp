// Damaged sound files of every kind, made at random from good ones: the readers and the wave
// output give their message or silence and never crash, hang or read past a buffer (this test
// earns its keep under the sanitizer build).
#include <gtest/gtest.h>

#include <random>

#include "audio/audio_test_util.h"
#include "audio/mpeg_frame.h"
#include "audio/null_wave_device.h"
#include "common/text/nerq_error.h"

namespace nerq::audio {
namespace {

std::string damage(std::string file, std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 4);
    auto at = [&] { return std::uniform_int_distribution<std::size_t>(0, file.empty() ? 0 : file.size() - 1)(random); };
    const int steps = std::uniform_int_distribution<int>(1, 4)(random);
    for (int i = 0; i < steps && !file.empty(); ++i) {
        switch (kind(random)) {
        case 0: file.resize(at()); break;  // truncated
        case 1: file[at()] = char(random()); break;
        case 2: {  // a length or rate field made huge or zero
            const std::size_t pos = std::min<std::size_t>(at(), file.size() >= 4 ? file.size() - 4 : 0);
            const std::uint32_t value = random() % 2 ? 0xFFFFFFF0u - std::uint32_t(random() % 64) : 0;
            for (int b = 0; b < 4 && pos + b < file.size(); ++b) file[pos + b] = char(value >> (8 * b));
            break;
        }
        case 3: file.insert(at(), pattern(random() % 300)); break;  // garbage frames
        default: file = file.substr(0, 4) + file.substr(at()); break;
        }
    }
    return file;
}

TEST(DamagedSoundFiles, PlayAsMessageOrSoundAndNeverCrash) {
    const std::vector<std::pair<std::string, std::string>> originals = {
        {"a.wav", wavFile(1, 22050, 16, pattern(90000))},
        {"b.wav", riff(chunk("LIST", "abc") + std::string(1, '\0') + chunk("fmt ", fmtBody(2, 8000, 8)) +
                       chunk("data", pattern(3001)))},
        {"c.mp3", readFile(fixture("tone_22050_mono_32k.mp3"))},
        {"d.mp3", readFile(fixture("tone_44100_mono_48k.mp3"))},
        {"e.mp3", readFile(fixture("tone_22050_stereo_56k.mp3"))},
    };
    const env::RecordedMessages boxes;
    std::mt19937 random(20240611);
    stream::TestFolder folder;
    loop::SimpleLoop loop;
    NullWaveDevice device;
    int played = 0;
    for (int round = 0; round < 400; ++round) {
        const auto& [name, contents] = originals[std::size_t(round) % originals.size()];
        const std::string file = folder.write(name, damage(contents, random));
        (void)findWavData(file);
        TWaver waver(loop, device);
        try {
            played += waver.PlayFile(file, round);
        } catch (const NerqError&) {
        }
        if (round % 7 == 0) std::remove(file.c_str());  // gone while playing
        while (loop.processEvents()) {
        }
        EXPECT_FALSE(waver.playing());
    }
    EXPECT_GT(played, 50);  // the damage leaves many files playable
}

}  // namespace
}  // namespace nerq::audio
