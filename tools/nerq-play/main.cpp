// nerq-play FILE...: plays WAV and MP3 files through the wave output, one after the other.
//   --wav OUT     also builds OUT, a WAV file of everything played (after decoding)
//   --no-play     builds the WAV file without sounding (no sound device is opened)
//   --device N    plays on SDL's playback device N instead of the default one
//   --list-devices
// Messages are German, as the programs show them. Exit code 0 when every file played, 1 when
// one could not be played, 2 for a wrong command line.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/mpeg_frame.h"
#include "audio/null_wave_device.h"
#include "audio/sdl/sdl_wave_device.h"
#include "audio/wav_file.h"
#include "audio/waver.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/loop/simple_loop.h"
#include "tools/common/terminal_sink.h"

namespace {

using namespace nerq;

struct Options {
    std::vector<std::string> files;
    std::string wavOut;
    bool play = true;
    bool listDevices = false;
    long device = -1;
};

using tools::say;
using tools::TerminalSink;

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--wav" && i + 1 < argc) {
            options.wavOut = argv[++i];
        } else if (arg == "--no-play") {
            options.play = false;
        } else if (arg == "--device" && i + 1 < argc) {
            options.device = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--list-devices") {
            options.listDevices = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return false;
        } else {
            options.files.push_back(arg);
        }
    }
    return options.listDevices || (!options.files.empty() && (options.play || !options.wavOut.empty()));
}

struct SoundFormat {
    std::uint32_t rate = 0;
    int channels = 0;
    int bits = 0;
    bool operator==(const SoundFormat&) const = default;
};

// The format a file plays in (MP3 decodes to 16 bits); nothing for a file that is neither.
std::optional<SoundFormat> soundFormatOf(const std::string& file) {
    if (audio::hasMp3Extension(file)) {
        const auto mp3 = audio::probeMp3File(file);
        if (!mp3) return std::nullopt;
        return SoundFormat{std::uint32_t(mp3->frame.sampleRate), mp3->frame.channels(), 16};
    }
    const auto wav = audio::findWavData(file);
    if (!wav) return std::nullopt;
    return SoundFormat{wav->rate, wav->channels, wav->bits};
}

// One WAV file has one header: files of different formats would play at the wrong speed.
bool oneFormatForTheWavFile(const Options& options) {
    std::optional<SoundFormat> first;
    for (const std::string& file : options.files) {
        const auto format = soundFormatOf(file);
        if (!format) continue;  // reported when it is played
        if (!first) first = format;
        if (!(*format == *first)) {
            say(text::de("Die Dateien haben verschiedene Klangformate; eine WAV-Datei kann nur eines tragen: ") +
                file);
            return false;
        }
    }
    return true;
}

int listDevices() {
    audio::SdlWaveDevice sdl;
    const unsigned count = sdl.deviceCount();
    std::printf("-1\t(Standardgerät)\n");
    for (unsigned i = 0; i < count; ++i) std::printf("%u\t%s\n", i, sdl.deviceName(i).c_str());
    return 0;
}

// Plays the files one after the other: the next starts when the device has closed.
int playAll(const Options& options, audio::WaveDevice& device) {
    loop::SimpleLoop loop;
    audio::TWaver waver(loop, device);
    if (options.device >= 0) waver.SetDeviceToOpen(unsigned(options.device));
    if (!options.wavOut.empty()) {
        waver.SetPlayMode(audio::TPlayMode::twBuildWavFileD);
        waver.SetOutFileName(options.wavOut);
    }
    int exitCode = 0;
    std::size_t next = 0;
    std::function<void()> playNext = [&] {
        while (next < options.files.size()) {
            const std::string& file = options.files[next++];
            try {
                if (waver.PlayFile(file, int(next)) && waver.playing()) return;
                say(text::de("Nichts abzuspielen: ") + file);
            } catch (const NerqError& error) {
                say(error.what());
            }
            exitCode = 1;
        }
        loop.quit(exitCode);
    };
    waver.OnClose = [&](unsigned) { loop.post(playNext); };
    loop.post(playNext);
    loop.run();
    if (!options.wavOut.empty() && !waver.FinishWavFile()) {
        say(options.wavOut + text::de("\rkann nicht geschrieben werden"));
        return 1;
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "Aufruf: nerq-play [--wav AUSGABE.wav] [--no-play] [--device N] DATEI...\n"
                     "        nerq-play --list-devices\n");
        return 2;
    }
    env::setMessageSink(std::make_shared<TerminalSink>());
    if (options.listDevices) return listDevices();
    if (!options.wavOut.empty() && !oneFormatForTheWavFile(options)) return 1;
    if (!options.play) {
        audio::NullWaveDevice silent;
        return playAll(options, silent);
    }
    audio::SdlWaveDevice sdl;
    return playAll(options, sdl);
}
