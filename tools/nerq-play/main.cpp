// nerq-play FILE...: plays WAV and MP3 files through the wave output, one after the other.
// Messages are German, as the programs show them. Exit code 0 when every file played, 1 when
// a file, the output file or the device failed, 2 for a wrong command line.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/mpeg_frame.h"
#include "audio/null_wave_device.h"
#include "audio/sdl/sdl_wave_device.h"
#include "audio/sound_file_check.h"
#include "audio/wav_file.h"
#include "audio/waver.h"
#include "common/env/message_box.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/loop/simple_loop.h"
#include "tools/common/command_line.h"
#include "tools/common/guarded_main.h"
#include "tools/common/terminal_sink.h"

namespace {

using namespace nerq;

constexpr int kFailed = 1;
constexpr int kUsage = 2;

// kUsage is also the usage error's exit code.
const tools::ToolInfo kTool{"nerq-play",
                            "Aufruf: nerq-play [--wav AUSGABE.wav] [--no-play] [--device N] [--] DATEI...\n"
                            "        nerq-play --list-devices | --help | --version\n"
                            "Spielt WAV- und MP3-Dateien nacheinander ab.\n"
                            "  --wav AUSGABE.wav  baut zusätzlich eine WAV-Datei aus allem Abgespielten\n"
                            "                     (alle Dateien müssen dasselbe Klangformat haben)\n"
                            "  --no-play          baut nur die WAV-Datei, ohne Soundgerät\n"
                            "  --device N         spielt auf dem Wiedergabegerät N (siehe --list-devices)\n"
                            "  --list-devices     zeigt die Wiedergabegeräte\n"
                            "Jede Datei wird vorher geprüft; ist eine nicht abspielbar, wird nichts gespielt.\n"
                            "Exit-Code: 0 alles gespielt, 1 Datei, Ausgabedatei oder Gerät gescheitert,\n"
                            "2 falscher Aufruf.\n",
                            kUsage};

struct Options {
    std::vector<std::string> files;
    std::string wavOut;
    // play is false with --no-play; then only the WAV file is built.
    bool play = true;
    bool listDevices = false;
    // Empty when --device was not given; -1 means the default device.
    std::optional<long> device;
};

std::optional<long> deviceNumber(const std::string& text) {
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // strtol accepts "" with end at the terminator, so empty text is rejected separately. Trailing
    // text such as "3x" is rejected, and the accepted range is -1 to 9999.
    if (text.empty() || *end != '\0' || number < -1 || number > 9999) return std::nullopt;
    return number;
}

// Empty when the command line is fine, else what is wrong with it.
std::string parse(const std::vector<std::string>& args, Options& options) {
    bool filesOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Words not looking like options are files wherever they stand, and after "--" every word
        // is.
        if (filesOnly || !tools::looksLikeOption(arg)) {
            options.files.push_back(arg);
        } else if (arg == "--") {
            filesOnly = true;
        } else if (arg == "--wav" || arg == "--device") {
            if (!hasValue) return arg + " braucht einen Wert";
            // The next word is taken as the value even if it looks like an option, so "--wav --x"
            // writes to "--x".
            const std::string& value = args[++i];
            if (arg == "--wav") options.wavOut = value;
            else if (!(options.device = deviceNumber(value)))
                return "--device erwartet eine Gerätenummer (-1 für das Standardgerät), nicht \"" + value + "\"";
        } else if (arg == "--no-play") {
            options.play = false;
        } else if (arg == "--list-devices") {
            options.listDevices = true;
        } else {
            return "unbekannte Option " + arg;
        }
    }
    // Listing devices needs no files and ignores the other checks.
    if (options.listDevices) return {};
    if (options.files.empty()) return "keine Datei angegeben";
    if (!options.play && options.wavOut.empty()) return "--no-play braucht --wav AUSGABE.wav";
    // --no-play uses no sound device, so a device number is refused.
    if (!options.play && options.device) return "--device gilt nur beim Abspielen, nicht mit --no-play";
    return {};
}

void say(const std::string& utf8) { std::fprintf(stderr, "nerq-play: %s\n", utf8.c_str()); }

struct SoundFormat {
    std::uint32_t rate = 0;
    int channels = 0;
    int bits = 0;
    // Formats match only when rate, channels and bits are all equal.
    bool operator==(const SoundFormat&) const = default;
};

// The format a file plays in (MP3 decodes to 16 bits); the file has passed the check.
std::optional<SoundFormat> soundFormatOf(const std::string& file) {
    // A file is tried as WAV first, then as MP3.
    if (const auto wav = audio::findWavData(file)) return SoundFormat{wav->rate, wav->channels, wav->bits};
    const auto mp3 = audio::probeMp3File(file);
    if (!mp3) return std::nullopt;
    return SoundFormat{std::uint32_t(mp3->frame.sampleRate), mp3->frame.channels(), 16};
}

// One WAV file has one header: files of different formats would play at the wrong speed.
bool oneFormatForTheWavFile(const Options& options) {
    std::optional<SoundFormat> first;
    for (const std::string& file : options.files) {
        const auto format = soundFormatOf(file);
        // A file whose format cannot be found is left out of the comparison.
        if (!format) continue;
        if (!first) first = format;
        // The first file that differs from the first format is named, and the check stops there.
        if (!(*format == *first)) {
            say("Die Dateien haben verschiedene Klangformate; eine WAV-Datei kann nur eines tragen: " + file);
            return false;
        }
    }
    return true;
}

bool everyFilePlayable(const Options& options) {
    bool playable = true;
    for (const std::string& file : options.files) {
        // Every file is checked, so all problems are reported, not only the first.
        if (const auto problem = audio::soundFileProblem(file)) {
            say(*problem);
            playable = false;
        }
    }
    return playable;
}

int listDevices() {
    audio::SdlWaveDevice sdl;
    const unsigned count = sdl.deviceCount();
    // -1 is listed first; the real devices follow with indexes 0 to count - 1.
    std::printf("-1\t(Standardgerät)\n");
    for (unsigned i = 0; i < count; ++i) std::printf("%u\t%s\n", i, sdl.deviceName(i).c_str());
    return 0;
}

// Plays the files one after the other: the next starts when the device has closed.
int playAll(const Options& options, audio::WaveDevice& device) {
    // -1 always passes this check; a number at or above the count fails before anything plays.
    if (options.device && *options.device >= long(device.deviceCount())) {
        say("Das Wiedergabegerät " + std::to_string(*options.device) + " gibt es nicht (" +
            std::to_string(device.deviceCount()) + " Geräte; nerq-play --list-devices zeigt sie)");
        return kFailed;
    }
    loop::SimpleLoop loop;
    audio::TWaver waver(loop, device);
    // Only a non-negative number selects a device; -1 leaves the default.
    if (options.device && *options.device >= 0) waver.SetDeviceToOpen(unsigned(*options.device));
    if (!options.wavOut.empty()) {
        // With an output file the waver also builds a WAV file from what it plays.
        waver.SetPlayMode(audio::TPlayMode::twBuildWavFileD);
        if (!waver.SetOutFileName(options.wavOut)) {
            say(text::toDisplayUtf8(waver.OutFileError(), text::CodePage::Western1252));
            return kFailed;
        }
    }
    int exitCode = 0;
    std::size_t next = 0;
    // Each call starts the next file and returns while it plays. A file that cannot start sets
    // exitCode to kFailed, and the loop moves on to the next one. After the last file the loop
    // quits with exitCode. next is already advanced, so PlayFile gets the 1-based file number.
    std::function<void()> playNext = [&] {
        while (next < options.files.size()) {
            const std::string& file = options.files[next++];
            try {
                if (waver.PlayFile(file, int(next)) && waver.playing()) return;
                say("Nichts abzuspielen: " + file);
            } catch (const NerqError& error) {
                say(text::toDisplayUtf8(error.what(), text::CodePage::Western1252));
            }
            exitCode = kFailed;
        }
        loop.quit(exitCode);
    };
    // When the device closes, the next file is started from the loop rather than from inside the
    // close callback.
    waver.OnClose = [&](unsigned) { loop.post(playNext); };
    loop.post(playNext);
    loop.run();
    // The WAV file is finished after the loop, even when a file failed; failing to write it makes
    // the exit code kFailed.
    if (!options.wavOut.empty() && !waver.FinishWavFile()) {
        say("Ausgabedatei „" + options.wavOut + "“ kann nicht geschrieben werden");
        return kFailed;
    }
    return exitCode;
}

int run(const std::vector<std::string>& args) {
    // --help and --version are answered before the options are parsed.
    if (const auto done = tools::answerHelpOrVersion(kTool, args)) return *done;
    Options options;
    if (const std::string wrong = parse(args, options); !wrong.empty()) return tools::usageError(kTool, wrong);
    const env::CaptionScope caption("nerq-play");
    // Library messages go to the terminal instead of a message box.
    env::setMessageSink(std::make_shared<tools::TerminalSink>());
    if (options.listDevices) return listDevices();
    // All files are checked before anything plays, so a single bad file means nothing is played.
    if (!everyFilePlayable(options)) return kFailed;
    if (!options.wavOut.empty() && !oneFormatForTheWavFile(options)) return kFailed;
    if (!options.play) {
        // --no-play drives the same playback through a silent device, so only the WAV file gets
        // built.
        audio::NullWaveDevice silent;
        return playAll(options, silent);
    }
    audio::SdlWaveDevice sdl;
    return playAll(options, sdl);
}

}  // namespace

int main(int argc, char** argv) {
    return tools::runGuarded("nerq-play", kFailed, [&] { return run(std::vector<std::string>(argv + 1, argv + argc)); });
}
