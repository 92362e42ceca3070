// nerq-say [SPEECHSTRING]: speaks speech strings from a talking dictionary; without one, each
// line of standard input is spoken as it comes. See kTool for the options. The speech string is
// UTF-8 with the stress as a combining acute (or "\acu "). Messages are German, as the programs
// show them.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "audio/null_wave_device.h"
#include "audio/sdl/sdl_wave_device.h"
#include "audio/waver.h"
#include "common/env/message_box.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/loop/simple_loop.h"
#include "speech/key_text.h"
#include "speech/pron_dict.h"
#include "speech/reading/dictionary_reading.h"
#include "tools/common/command_line.h"
#include "tools/common/guarded_main.h"
#include "tools/common/input_lines.h"
#include "tools/common/terminal_sink.h"
#include "tools/nerq-say/default_dictionary.h"

namespace {

using namespace nerq;

// kFailed is used for every failure while choosing the dictionary or speaking. kUsage is used for
// a wrong call and is also passed to the shared help and usage handling through kTool.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Tool name, help text and usage exit code. run uses these for answerHelpOrVersion and usageError.
const tools::ToolInfo kTool{
    "nerq-say",
    "Aufruf: nerq-say [--dict ORDNER/WBNAME??.AIX] [--charset N] [--speaker N]\n"
    "                 [--wav AUSGABE.wav] [--no-play] [--protocol] [--] [SPRECHTEXT]\n"
    "        nerq-say --help | --version\n"
    "Spricht einen Sprechtext aus einem sprechenden Wörterbuch; ohne SPRECHTEXT wird jede Zeile\n"
    "der Standardeingabe gesprochen, sobald sie kommt.\n"
    "  --dict D        das Wörterbuch (Vorgabe: das eine im Ordner WB des eingetragenen Kurses,\n"
    "                  nerq-reg set 'R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir' /pfad/zum/kurs)\n"
    "  --charset N     Zeichensatz der Wörter: 204 kyrillisch (Vorgabe), 0 lateinisch\n"
    "  --speaker N     Sprecher der Wörter (Vorgabe 255: jeder)\n"
    "  --wav AUSGABE   baut zusätzlich eine WAV-Datei aus allem Gesprochenen\n"
    "  --no-play       baut nur die WAV-Datei, ohne Soundgerät\n"
    "  --protocol      gibt das Protokoll aus: gefundene Wörter, \"Wort ???\", Pausen, Dateien,\n"
    "                  und als \"gelesen:\" die Schlüssel gelesener Zahlen, Daten und Texte\n"
    "Ein Wort, das im Wörterbuch fehlt, wird auf der Standardfehlerausgabe genannt.\n"
    "Beispiel: nerq-say 'здра́вствуйте_:P3_до_свида́ния'\n"
    "          nerq-say --charset 0 ':U12:45_:U24.12.2026_:Iam 3. Mai'\n"
    "Exit-Code: 0 alles gesprochen, 1 ein Wort fehlt, Wörterbuch, Ausgabedatei, Gerät oder eine\n"
    "Eingabezeile gescheitert, 2 falscher Aufruf.\n",
    kUsage};

// texts collects every non-option word so that parse can reject more than one. parse limits
// charset and speaker to the range 0 to 255.
struct Options {
    std::string dictionary;  // empty: the course's
    std::vector<std::string> texts;
    int charset = 204;
    int speaker = speech::kAnySpeaker;
    std::string wavOut;
    bool play = true;
    bool protocol = false;
};

// Accepts only a whole decimal number within [low, high] and leaves value untouched on failure.
// Example: "204" gives 204. "20x" stops at 'x', so *end is not NUL and the result is false. "" is
// refused even though strtol returns 0 for it.
bool readInt(const std::string& text, int low, int high, int& value) {
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || number < low || number > high) return false;
    value = static_cast<int>(number);
    return true;
}

// Empty when the command line is fine, else what is wrong with it.
std::string parse(const std::vector<std::string>& args, Options& options) {
    bool textsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // After "--", every argument is a text. Before it, whatever tools::looksLikeOption does
        // not treat as an option is a text.
        if (textsOnly || !tools::looksLikeOption(arg)) {
            options.texts.push_back(arg);
        } else if (arg == "--") {
            textsOnly = true;
        } else if (arg == "--no-play") {
            options.play = false;
        } else if (arg == "--protocol") {
            options.protocol = true;
        } else if (arg == "--dict" || arg == "--charset" || arg == "--speaker" || arg == "--wav") {
            if (i + 1 >= args.size()) return arg + " braucht einen Wert";
            const std::string& value = args[++i];
            if (arg == "--dict") options.dictionary = value;
            else if (arg == "--wav") options.wavOut = value;
            else if (!readInt(value, 0, 255, arg == "--charset" ? options.charset : options.speaker))
                return arg + " erwartet eine Zahl von 0 bis 255, nicht \"" + value + "\"";
        } else {
            return "unbekannte Option " + arg;
        }
    }
    // This is checked after the loop so that the message reports the full number of texts given.
    if (options.texts.size() > 1)
        return "nur ein SPRECHTEXT (Wörter mit _ verbinden), nicht " + std::to_string(options.texts.size());
    // Without playback the WAV file would be the only output, so --no-play alone is refused.
    if (!options.play && options.wavOut.empty()) return "--no-play braucht --wav AUSGABE.wav";
    return {};
}

// Messages go to stderr with the tool prefix, which keeps stdout for the protocol lines alone.
void tell(const std::string& utf8) { std::fprintf(stderr, "nerq-say: %s\n", utf8.c_str()); }

// The dictionary, the wave output and the loop for every speech string of the run.
class Speaker {
public:
    // loop_ is declared before waver_, so the loop already exists when the waver is given it.
    // OnClose quits the loop, which is how loop_.run() in speak returns once the wave output
    // closes.
    Speaker(const Options& options, audio::WaveDevice& device, const tools::TerminalSink& messages)
        : options_(options), messages_(messages), waver_(loop_, device) {
        waver_.OnClose = [this](unsigned) { loop_.quit(0); };
        dict_.setTextReading(&reading_);
    }

    // False after telling why the dictionary or the output file cannot be used.
    bool open(const std::string& dictionary) {
        // The files are checked before setFileName so that a missing folder or index file gets its
        // own precise message.
        if (const std::string problem = say::dictionaryFilesProblem(dictionary); !problem.empty()) {
            tell(problem);
            return false;
        }
        dict_.setFileName(dictionary);
        // Only version 2 index files are accepted. Any other version ends open with a message.
        if (dict_.aixVersion() != speech::aix_version::kVersion2) {
            tell("„" + dictionary + "“ ist kein sprechendes Wörterbuch der Version 2");
            return false;
        }
        dict_.setWaver(&waver_);
        if (options_.wavOut.empty()) return true;
        // With --wav, the waver is switched to building a file. A failing output name is reported
        // in the waver's own words, converted from code page 1252.
        waver_.SetPlayMode(audio::TPlayMode::twBuildWavFileD);
        if (waver_.SetOutFileName(options_.wavOut)) return true;
        tell(text::toDisplayUtf8(waver_.OutFileError(), text::CodePage::Western1252));
        return false;
    }

    // Speaks one string to its end; false when a word was missing, or the sound or a file
    // named in the string failed (the dictionary and the wave output report that as a message).
    bool speak(const std::string& utf8) {
        // speak compares this count with the count at the end. Any message the dictionary or the
        // wave output shows while speaking this string then makes the string fail, even if every
        // word was found.
        const int messagesBefore = messages_.shown();
        std::vector<std::string> protocol;
        std::vector<std::string> readKeys;
        // The reading writes the keys of numbers, dates and texts into this local vector, so each
        // call starts empty.
        reading_.setProtocol(&readKeys);
        try {
            // A NerqError from Speak is reported and the string fails. The loop is not run for it.
            dict_.Speak(speech::keyFromUtf8(utf8, options_.charset), options_.charset, &protocol, speaker_);
        } catch (const NerqError& error) {
            tell(text::toDisplayUtf8(error.what(), text::CodePage::Western1252));
            return false;
        }
        const bool allFound = reportProtocol(protocol) && reportReadKeys(readKeys);
        if (!waver_.playing()) return false;  // the device could not be opened; the wave output said why
        // Blocks until OnClose quits the loop, so each string is spoken to its end before the next
        // input line is taken.
        loop_.run();
        if (!options_.wavOut.empty() && !waver_.FinishWavFile()) {
            tell("Ausgabedatei „" + options_.wavOut + "“ kann nicht geschrieben werden");
            return false;
        }
        return allFound && messages_.shown() == messagesBefore;
    }

private:
    // Prints the protocol when asked; names every missing word ("word ???") in any case.
    bool reportProtocol(const std::vector<std::string>& protocol) const {
        bool allFound = true;
        for (const std::string& line : protocol) {
            const std::string utf8 = speech::keyToUtf8(line, options_.charset);
            if (options_.protocol) std::printf("%s\n", utf8.c_str());
            if (utf8.ends_with(" ???")) {
                tell("nicht im Wörterbuch: " + utf8.substr(0, utf8.size() - 4));
                allFound = false;
            }
        }
        // Flushing makes protocol lines appear at once, even while the tool waits for the next
        // input line.
        std::fflush(stdout);
        return allFound;
    }

    // The keys that numbers, dates and text were read as; German keys, in the Western code page.
    bool reportReadKeys(const std::vector<std::string>& keys) const {
        bool allFound = true;
        std::string line;
        for (const std::string& key : keys) {
            const std::string utf8 = text::toDisplayUtf8(key, text::CodePage::Western1252);
            // Keys are joined with "_" into one line. For example, the keys "zwölf" and "Uhr"
            // print as "gelesen: zwölf_Uhr".
            line += (line.empty() ? "" : "_") + utf8;
            if (utf8.ends_with(" ???")) {
                tell("nicht im Wörterbuch: " + utf8.substr(0, utf8.size() - 4));
                allFound = false;
            }
        }
        if (options_.protocol && !line.empty()) std::printf("gelesen: %s\n", line.c_str());
        std::fflush(stdout);
        return allFound;
    }

    // These are references, so the caller's Options and sink must outlive the Speaker, as they do
    // in speakAll.
    const Options& options_;
    const tools::TerminalSink& messages_;
    loop::SimpleLoop loop_;
    audio::TWaver waver_;
    speech::TPronDict dict_;
    // reading_ is declared after dict_, so the dictionary exists when the reading is bound to it.
    speech::reading::DictionaryReading reading_{dict_};
    int speaker_ = options_.speaker;
};

int speakAll(const Options& options, const std::string& dictionary, audio::WaveDevice& device,
             const tools::TerminalSink& messages) {
    Speaker speaker(options, device, messages);
    if (!speaker.open(dictionary)) return kFailed;
    if (!options.texts.empty()) {
        // The single SPRECHTEXT given on the command line is checked for UTF-8 here, before
        // anything is spoken.
        if (!tools::isUtf8(options.texts[0])) {
            tell("der SPRECHTEXT ist kein gültiges UTF-8");
            return kFailed;
        }
        tools::warnAboutMixedScripts("nerq-say", "SPRECHTEXT", options.texts[0]);
        return speaker.speak(options.texts[0]) ? 0 : kFailed;
    }
    bool allSpoken = true;
    const bool allRead = tools::answerInputLines(std::cin, "nerq-say", [&](int number, const std::string& line) {
        tools::warnAboutMixedScripts("nerq-say", "Zeile " + std::to_string(number), line);
        allSpoken = speaker.speak(line) && allSpoken;
    });
    // The run succeeds only if reading the input and speaking every line both succeeded.
    return allRead && allSpoken ? 0 : kFailed;
}

int run(const std::vector<std::string>& args) {
    // Help and version are answered before parsing, so they work with any other arguments present.
    if (const auto done = tools::answerHelpOrVersion(kTool, args)) return *done;
    Options options;
    if (const std::string wrong = parse(args, options); !wrong.empty()) return tools::usageError(kTool, wrong);
    std::string dictionary = options.dictionary;
    // The course's dictionary is searched only when --dict is absent. Failing to find one exits
    // with 1, not 2.
    if (dictionary.empty()) {
        const say::DictionaryChoice choice = say::courseDictionary();
        if (choice.fileName.empty()) {
            tell(choice.problem);
            return kFailed;
        }
        dictionary = choice.fileName;
    }
    // The caption and the terminal sink are installed before any dictionary work. This way,
    // messages shown during speaking reach the sink whose count speak compares.
    const env::CaptionScope caption("nerq-say");
    const auto messages = std::make_shared<tools::TerminalSink>();
    env::setMessageSink(messages);
    // --no-play uses a silent device, so no sound device is opened. Each device lives on the stack
    // for the whole of speakAll.
    if (!options.play) {
        audio::NullWaveDevice silent;
        return speakAll(options, dictionary, silent, *messages);
    }
    audio::SdlWaveDevice sdl;
    return speakAll(options, dictionary, sdl, *messages);
}

}  // namespace

int main(int argc, char** argv) {
    // argv + 1 drops the program name. kFailed is the code runGuarded is given for failures it
    // handles.
    return tools::runGuarded("nerq-say", kFailed, [&] { return run(std::vector<std::string>(argv + 1, argv + argc)); });
}
