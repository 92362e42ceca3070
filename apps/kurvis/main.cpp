// kurvis [REFERENZ.WAV [EIGENE.WAV]]: the waveform comparison window. It shows the reference
// recording and the learner's own one, serves the conversation Kurvis/Macro on the session bus
// for the viewer's macros and shows each file again when it changes on disk.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/kurvis/kurvis_window.h"
#include "audio/sdl/sdl_wave_device.h"
#include "audio/waver.h"
#include "common/env/command_word.h"
#include "common/env/message_box.h"
#include "common/env/registry_place.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/dde/bus.h"
#include "platform/dde/conversation_client.h"
#include "platform/dde/conversation_server.h"
#include "platform/loop/qt/qt_loop.h"
#include "tools/common/command_line.h"
#include "widgets/queued_message_sink.h"

namespace {

using namespace nerq;

// The help text printed for --help. It lists the default files, the macros served on the bus and
// the "Kurven" request.
constexpr const char* kHelp =
    "Aufruf: kurvis [REFERENZ.WAV [EIGENE.WAV]]\n"
    "Der Kurvenvergleich: zeigt das Referenzmuster und die eigene Aufnahme als Oszillogramme\n"
    "und spielt beide ab. Ohne Dateien: ~TWA0001.WAV und pupil.wav im tempor\u00e4ren Ordner.\n"
    "Bedient die Unterhaltung Kurvis/Macro auf dem Sitzungsbus:\n"
    "  [SHOW1 REFERENZ.WAV EIGENE.WAV]  zeigt diese beiden Dateien\n"
    "  [OVERLAY] / [OVERLAY 0]          beide Kurven \u00fcberlagert / untereinander\n"
    "  [C]                              schlie\u00dft das Fenster, wenn die Unterhaltung endet\n"
    "  Anfrage \"Kurven\"                 Samples und Abtastrate beider Kurven\n"
    "Jede Datei wird neu gezeigt, sobald sie sich ge\u00e4ndert hat und fertig geschrieben ist.\n"
    "  --help, -h    diese Hilfe\n"
    "  --version     die Version\n";

const tools::ToolInfo kTool{"kurvis", kHelp, 2};

// The two paths the window opens; named tells the hand-off to a running window whether to send
// these paths or only bring that window forward.
struct Files {
    std::string reference;
    std::string own;
    bool named = false;  // given on the command line
};

// Uses the error_code overload, so a missing temporary folder gives /tmp instead of an exception.
std::string inTemporaryFolder(const char* name) {
    std::error_code error;
    const auto folder = std::filesystem::temp_directory_path(error);
    return ((error ? std::filesystem::path("/tmp") : folder) / name).string();
}

// Help, version and a wrong call are answered before a window or the bus is needed.
std::optional<int> answerCommandLine(int argc, char** argv, Files& files) {
    // All arguments after the program name.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto done = tools::answerHelpOrVersion(kTool, args)) return done;
    std::vector<std::string> names;
    for (const std::string& arg : args) {
        // A bare "--" is skipped wherever it appears.
        if (arg == "--") continue;
        if (tools::looksLikeOption(arg)) return tools::usageError(kTool, "unbekannte Angabe " + arg);
        names.push_back(arg);
    }
    // Three or more names are a usage error; answered before any window or bus exists.
    if (names.size() > 2) return tools::usageError(kTool, "h\u00f6chstens zwei Dateien");
    files.named = !names.empty();
    // Each missing name takes its default: with one name given, the own file is still pupil.wav in
    // the temporary folder.
    files.reference = names.size() > 0 ? names[0] : inTemporaryFolder("~TWA0001.WAV");
    files.own = names.size() > 1 ? names[1] : inTemporaryFolder("pupil.wav");
    return std::nullopt;
}

// A window that already runs shows the files named here (or just comes to the front); true when
// it took them.
bool handedToRunningWindow(const Files& files) {
    // Tries the conversation a running Kurvis serves; if no window answers, executeAndWait fails
    // and this instance opens its own window.
    const dde::ConversationClient running("Kurvis", "Macro");
    const std::string macro =
        files.named ? "[SHOW1 \"" + files.reference + "\" \"" + files.own + "\"]" : std::string("[S]");
    if (!running.executeAndWait(macro).ok()) return false;
    // Ending this conversation runs the other window's ConversationClosed, which closes it only if
    // "[C]" came first.
    running.disconnectAndWait();
    std::fprintf(stderr, "kurvis: l\u00e4uft bereits; %s\n",
                 files.named ? "die Dateien werden dort gezeigt." : "das Fenster kommt nach vorn.");
    return true;
}

// The loop, the device and the waver are made before the window, which keeps a pointer to the
// waver, and they are destroyed after it.
int run(const Files& files) {
    loop::QtLoop loop;
    audio::SdlWaveDevice device;
    audio::TWaver waver(loop, device);
    kurvis::KurvisWindow window(&waver, files.reference, files.own);
    // Message boxes are queued on the window. The sink is cleared at 439, before the window goes
    // away.
    auto boxes = std::make_shared<widgets::QueuedMessageSink>(&window);
    env::setMessageSink(boxes);
    // Executes go to RunMacro; the only request answered is "Kurven", with CurvesText; the end of
    // a conversation goes to ConversationClosed.
    dde::ConversationServer server("Kurvis", "Macro",
                                   {.execute = [&window](const std::string& batch) { return window.RunMacro(batch); },
                                    .poke = {},
                                    .request = [&window](const std::string& item) -> std::optional<std::string> {
                                        if (item != "Kurven") return std::nullopt;
                                        return window.CurvesText();
                                    },
                                    .disconnect = [&window] { window.ConversationClosed(); }});
    // Shown only after the server exists, so macros can reach the window from the start.
    window.BringToFront();
    const int code = QApplication::exec();
    // Stops playback while the waver and the device still exist.
    waver.Stop();
    env::setMessageSink(nullptr);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Files files;
    // Help, version and usage errors are answered before QApplication is built.
    if (const auto done = answerCommandLine(argc, argv, files)) return *done;
    QApplication app(argc, argv);
    QApplication::setApplicationName("kurvis");
    QApplication::setApplicationDisplayName("Kurvis");
    env::setCommandLine(argc, argv);
    // The program key is set before the window is built, since the window reads its settings
    // relative to it.
    env::setProgramKey(env::programKeyForFile("Kurvis.exe"));
    try {
        if (handedToRunningWindow(files)) return 0;
        return run(files);
    } catch (const NerqError& error) {  // no bus, or another window serves it
        // The error text is converted from code page 1252 for the terminal.
        std::fprintf(stderr, "kurvis: %s\n", text::toDisplayUtf8(error.what(), text::CodePage::Western1252).c_str());
        return 1;
    }
}
