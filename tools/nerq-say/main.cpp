// nerq-say SPEECHSTRING: speaks a speech string from a talking dictionary.
//   --dict DIR/WBNAME??.AIX   the dictionary (default: the sample course's)
//   --charset N               charset of the words: 204 Cyrillic (default), 0 Latin
//   --speaker N               speaker of the words (default 255: any)
//   --wav OUT                 also builds OUT, a WAV file of everything spoken
//   --no-play                 builds the WAV file without sounding
//   --protocol                prints the protocol: the words found, "word ???", pauses, files
// The speech string is UTF-8 with the stress as a combining acute (or "\acu "). Messages are
// German, as the programs show them. Exit code 0 when spoken, 1 when the dictionary or the
// device fails, 2 for a wrong command line.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "audio/null_wave_device.h"
#include "audio/sdl/sdl_wave_device.h"
#include "audio/waver.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/loop/simple_loop.h"
#include "speech/key_text.h"
#include "speech/pron_dict.h"
#include "tools/common/terminal_sink.h"

namespace {

using namespace nerq;
using tools::say;

struct Options {
    std::string dictionary = NERQ_SAMPLE_DICTIONARY;
    std::string text;
    bool haveText = false;
    int charset = 204;
    int speaker = speech::kAnySpeaker;
    std::string wavOut;
    bool play = true;
    bool protocol = false;
};

bool readInt(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < low || number > high) return false;
    value = static_cast<int>(number);
    return true;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--dict" && hasValue) options.dictionary = argv[++i];
        else if (arg == "--charset" && hasValue) { if (!readInt(argv[++i], 0, 255, options.charset)) return false; }
        else if (arg == "--speaker" && hasValue) { if (!readInt(argv[++i], 0, 255, options.speaker)) return false; }
        else if (arg == "--wav" && hasValue) options.wavOut = argv[++i];
        else if (arg == "--no-play") options.play = false;
        else if (arg == "--protocol") options.protocol = true;
        else if (arg.size() > 1 && arg[0] == '-' && arg != "--") return false;
        else if (arg == "--" && hasValue) { options.text = argv[++i]; options.haveText = true; }
        else if (!options.haveText) { options.text = arg; options.haveText = true; }
        else return false;
    }
    return options.haveText && (options.play || !options.wavOut.empty());
}

bool openDictionary(speech::TPronDict& dict, const std::string& name) {
    dict.setFileName(name);
    if (dict.aixVersion() == speech::aix_version::kVersion2) return true;
    say(name + text::de("\rist kein sprechendes Wörterbuch der Version 2 (Name: Ordner/WBNAME??.AIX)"));
    return false;
}

int speak(const Options& options, audio::WaveDevice& device) {
    loop::SimpleLoop loop;
    audio::TWaver waver(loop, device);
    if (!options.wavOut.empty()) {
        waver.SetPlayMode(audio::TPlayMode::twBuildWavFileD);
        waver.SetOutFileName(options.wavOut);
    }
    speech::TPronDict dict;
    if (!openDictionary(dict, options.dictionary)) return 1;
    dict.setWaver(&waver);
    waver.OnClose = [&](unsigned) { loop.quit(0); };
    std::vector<std::string> protocol;
    int speaker = options.speaker;
    try {
        dict.Speak(speech::keyFromUtf8(options.text, options.charset), options.charset, &protocol, speaker);
    } catch (const NerqError& error) {
        say(error.what());
        return 1;
    }
    if (options.protocol)
        for (const std::string& line : protocol) std::printf("%s\n", speech::keyToUtf8(line, options.charset).c_str());
    if (!waver.playing()) return 1;  // the device could not be opened; the wave output said why
    loop.run();
    if (!options.wavOut.empty() && !waver.FinishWavFile()) {
        say(options.wavOut + text::de("\rkann nicht geschrieben werden"));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "Aufruf: nerq-say [--dict ORDNER/WBNAME??.AIX] [--charset N] [--speaker N]\n"
                     "                 [--wav AUSGABE.wav] [--no-play] [--protocol] SPRECHTEXT\n"
                     "Beispiel: nerq-say 'здра́вствуйте_:P3_до_свида́ния'\n");
        return 2;
    }
    env::setMessageSink(std::make_shared<tools::TerminalSink>());
    if (!options.play) {
        audio::NullWaveDevice silent;
        return speak(options, silent);
    }
    audio::SdlWaveDevice sdl;
    return speak(options, sdl);
}
