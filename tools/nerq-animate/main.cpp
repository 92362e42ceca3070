// nerq-animate DESCRIPTION SECTION --png-dir DIR: plays an articulation script without a clock
// and writes every frame as a PNG file (frame-0000.png, ...), for tests and for authors of
// drawings and scripts. Exit code 0 when the frames were written, 1 when a file failed, 2 for
// a wrong command line.
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "animation/qt/image_canvas.h"
#include "animation/sagittal_animation.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "tools/common/command_line.h"
#include "tools/common/guarded_main.h"

namespace {

using namespace nerq;

constexpr int kFailed = 1;
constexpr int kUsage = 2;
// Upper bound for --frames. --size is bounded by the library's kMaxFrameSide.
constexpr int kMaxFrames = 100000;

const tools::ToolInfo kTool{"nerq-animate",
                            "Aufruf: nerq-animate [Optionen] BESCHREIBUNG SKRIPT --png-dir ORDNER\n"
                            "        nerq-animate --help | --version\n"
                            "Spielt das Animationsskript SKRIPT (ein Abschnitt der Beschreibungsdatei) ohne\n"
                            "Uhr ab und schreibt jedes Bild (100 ms) als PNG-Datei frame-0000.png, ... in ORDNER.\n"
                            "  --png-dir ORDNER  Zielordner (wird angelegt)\n"
                            "  --size BxH        Größe der Bilder in Pixeln, 400x400 ohne Angabe\n"
                            "  --mode N          1 nimmt die Zeichnung unter SSL, sonst SAS (0 ohne Angabe)\n"
                            "  --frames N        höchstens N Bilder (600 ohne Angabe; für Skripte mit LOOP)\n"
                            "Was P-Zeilen sprechen würden, steht auf der Standardausgabe.\n"
                            "Exit-Code: 0 Bilder geschrieben, 1 Datei gescheitert, 2 falscher Aufruf.\n",
                            kUsage};

struct Options {
    std::vector<std::string> words;
    std::string pngDir;
    int width = 400;
    int height = 400;
    int mode = 0;
    int frames = 600;
};

// The whole text must be a number in [low, high]. Trailing characters fail the used == size test
// ("12x" uses 2 of 3), and non-numbers or overflow make stol throw, which ends in nullopt.
std::optional<int> number(const std::string& text, int low, int high) {
    try {
        std::size_t used = 0;
        const long value = std::stol(text, &used);
        if (used == text.size() && value >= low && value <= high) return static_cast<int>(value);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Returns an empty string on success and otherwise the German reason for a usage error. Words that
// are not options collect in order, and each known option takes the next argument as its value
// even if that argument starts with "--".
std::string parse(const std::vector<std::string>& args, Options& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!tools::looksLikeOption(arg)) {
            options.words.push_back(arg);
            continue;
        }
        if (arg != "--png-dir" && arg != "--size" && arg != "--mode" && arg != "--frames") return "unbekannte Option " + arg;
        if (i + 1 >= args.size()) return arg + " braucht einen Wert";
        const std::string& value = args[++i];
        if (arg == "--png-dir") {
            options.pngDir = value;
        } else if (arg == "--size") {
            // The value is split at the first 'x': "640x480" gives 640 and 480, while "640"
            // without an 'x' fails both sides.
            const std::size_t x = value.find('x');
            const auto w = x == std::string::npos ? std::nullopt : number(value.substr(0, x), 1, animation::kMaxFrameSide);
            const auto h = x == std::string::npos ? std::nullopt : number(value.substr(x + 1), 1, animation::kMaxFrameSide);
            if (!w || !h) return "--size erwartet BxH mit Seiten von 1 bis " + std::to_string(animation::kMaxFrameSide) + ", nicht \"" + value + "\"";
            options.width = *w;
            options.height = *h;
        } else if (auto n = number(value, arg == "--mode" ? -99999 : 1, arg == "--mode" ? 99999 : kMaxFrames)) {
            (arg == "--mode" ? options.mode : options.frames) = *n;
        } else {
            return arg + " erwartet eine Zahl, nicht \"" + value + "\"";
        }
    }
    // The first word is the description, the second the script section.
    if (options.words.size() != 2) return "BESCHREIBUNG und SKRIPT erwartet";
    if (options.pngDir.empty()) return "--png-dir fehlt";
    return {};
}

std::string framePath(const std::string& dir, int frame) {
    char name[32];
    // The number is zero-padded to four digits, so frame 7 becomes "/frame-0007.png". From frame
    // 10000 on the name simply grows wider.
    std::snprintf(name, sizeof name, "/frame-%04d.png", frame);
    return dir + name;
}

int run(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto done = tools::answerHelpOrVersion(kTool, args)) return *done;
    Options options;
    if (const std::string wrong = parse(args, options); !wrong.empty()) return tools::usageError(kTool, wrong);

    // The target folder and any missing parents are created before the first frame is saved.
    std::filesystem::create_directories(options.pngDir);
    int frame = 0;
    bool written = true;
    // The canvas hands over each finished image, and it is saved under the current value of frame,
    // which the lambda reads by reference. A failed save clears written, which ends the loop after
    // that tick.
    animation::ImageCanvas canvas([&](const QImage& image) {
        const std::string path = framePath(options.pngDir, frame);
        if (!image.save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "nerq-animate: %s kann nicht geschrieben werden\n", path.c_str());
            written = false;
        }
    });
    // The files name the script section in the course's code page.
    animation::SagittalAnimation animation(options.words[0], options.mode);
    animation.setTarget(&canvas, options.width, options.height);
    animation.loadScript(text::fromUtf8(options.words[1], text::CodePage::Western1252));
    animation.setSpeak([&](const std::string& said) {
        // Spoken text arrives in CP1251 and is printed as UTF-8 together with the frame number.
        std::printf("Bild %d: spricht %s\n", frame, text::toUtf8(said, text::CodePage::Cyrillic1251).c_str());
    });
    animation.start();
    while (frame < options.frames && written && animation.tick(static_cast<std::uint32_t>(frame))) ++frame;
    if (!written) return kFailed;
    std::printf("%d Bilder in %s\n", frame, options.pngDir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Errors of the program's own kind are printed as UTF-8 (their text is CP1252). Any other
    // exception is left to runGuarded, which is given kFailed as its exit code.
    return tools::runGuarded("nerq-animate", kFailed, [&] {
        try {
            return run(argc, argv);
        } catch (const NerqError& error) {
            std::fprintf(stderr, "nerq-animate: %s\n", text::toUtf8(error.what(), text::CodePage::Western1252).c_str());
            return kFailed;
        }
    });
}
