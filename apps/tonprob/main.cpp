// tonprob: checks that this machine decodes MP3 sound, plays two short test sounds, shows what it
// found for three seconds and answers by its exit code: 0 when MP3 is decoded, 4 otherwise.
#include <QApplication>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "apps/tonprob/form_codec.h"
#include "audio/sdl/sdl_wave_device.h"
#include "audio/waver.h"
#include "codeccheck/codec_check.h"
#include "common/env/registry_place.h"
#include "platform/loop/qt/qt_loop.h"
#include "tools/common/command_line.h"

namespace {

using namespace nerq;

constexpr const char* kHelp =
    "Aufruf: tonprob\n"
    "Pr\u00fcft, ob MP3-Klang auf diesem Rechner dekodiert werden kann: spielt zwei kurze\n"
    "Testkl\u00e4nge, zeigt drei Sekunden lang, was es fand, und endet mit\n"
    "  0   MP3 wird dekodiert\n"
    "  4   MP3 wird nicht dekodiert (das Fenster nennt das fehlende Paket)\n"
    "NERQ_TONPROB_NO_DECODER=1 pr\u00fcft, wie ohne MP3-Dekoder.\n"
    "  --help, -h    diese Hilfe\n"
    "  --version     die Version\n";

const tools::ToolInfo kTool{"tonprob", kHelp, 2};

std::optional<int> answerCommandLine(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto done = tools::answerHelpOrVersion(kTool, args)) return done;
    if (!args.empty()) return tools::usageError(kTool, "unbekannte Angabe " + args.front());
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto done = answerCommandLine(argc, argv)) return *done;
    QApplication app(argc, argv);
    QApplication::setApplicationName("tonprob");
    QApplication::setApplicationDisplayName("Tonprob");
    env::setProgramKey(env::programKeyForFile("Tonprob.exe"));
    loop::QtLoop loop;
    audio::SdlWaveDevice device;
    audio::TWaver waver(loop, device);
    const char* noDecoder = std::getenv("NERQ_TONPROB_NO_DECODER");
    audio::TCodecMP3::ConverterFactory makeConverter;
    if (noDecoder && *noDecoder) makeConverter = codeccheck::missingDecoder;
    tonprob::TFormCodec form(waver, makeConverter);
    form.show();
    QApplication::exec();
    waver.Stop();
    return form.Decoded() ? codeccheck::kExitDecoded : codeccheck::kExitNoDecoder;
}
