// quorel-view [<page file> [1] [W=80] [P=<project>]]: the course page window. It shows the pages
// the exercise player writes, sends the learner's answers back to it and follows its messages.
// quorel-view --article WORD shows the dictionary article of a word instead, on its own.
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "apps/quorel-view/article_source.h"
#include "apps/quorel-view/stress_font.h"
#include "apps/quorel-view/view_bus.h"
#include "apps/quorel-view/viewer_window.h"
#include "common/env/command_word.h"
#include "common/env/program_path.h"
#include "common/env/registry_place.h"
#include "common/env/settings.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/dde/conversation_client.h"
#include "platform/dde/single_instance.h"
#include "tools/common/command_line.h"

namespace {

using namespace nerq;

constexpr const char* kHelp =
    "Aufruf: quorel-view [SEITENDATEI [1] [W=80] [P=PROJEKT]]\n"
    "        quorel-view --article WORT\n"
    "Das Fenster der Kursseiten: zeigt die Seiten, die das Übungsprogramm schreibt, und schickt\n"
    "die Antworten zurück. Es bedient die Unterhaltung Quorel_/Quorel_ auf dem Sitzungsbus\n"
    "(ShowPg) und trägt sich in der Registry als Betrachter ein. Läuft es schon, bekommt das\n"
    "laufende Fenster die Seite.\n"
    "  P=PROJEKT     das Projekt des Kurses (für die Bilder), sonst Vosk_Tal\n"
    "  --article WORT  zeigt den Wörterbuchartikel des Wortes aus dem Kurswörterbuch, für sich\n"
    "                allein (ohne Übungsprogramm und ohne Bus)\n"
    "  --help, -h    diese Hilfe\n"
    "  --version     die Version\n";

const tools::ToolInfo kTool{"quorel-view", kHelp, 2};

// The viewer's place in the registry, where the player looks for the program it starts.
constexpr std::string_view kViewerPlace = "R\\Quorel_.exe";

std::optional<int> answerCommandLine(const std::vector<std::string>& args) {
    if (const auto done = tools::answerHelpOrVersion(kTool, args)) return done;
    if (!args.empty() && args[0] == "--article") {
        if (args.size() != 2) return tools::usageError(kTool, "--article erwartet genau ein Wort");
        return std::nullopt;
    }
    for (const std::string& arg : args)
        if (tools::looksLikeOption(arg)) return tools::usageError(kTool, "unbekannte Angabe " + arg);
    return std::nullopt;
}

void registerAsViewer() {
    const std::string& path = env::programFile();
    if (env::readString(kViewerPlace, "") != path && !env::writeString(kViewerPlace, "", path))
        std::fputs("quorel-view: Der Programmpfad kann nicht in die Registry geschrieben werden.\n", stderr);
}

// A later start gives its page to the running window (as the player's ShowPg would) and ends.
int handOver(dde::SingleInstance& instance, const std::optional<viewer::ViewRequest>& request) {
    dde::CallResult<bool> sent;
    if (request) {
        sent = dde::ConversationClient(quorelview::kService, quorelview::kTopic)
                   .executeAndWait(viewer::showPgLine(*request));
    } else {
        const auto front = instance.handOverAndWait({quorelview::kComeToFrontMessage, 0, 0});
        sent.status = front.status;
        sent.error = front.error;
    }
    if (sent.ok()) {
        std::fputs("quorel-view: Das Fenster der Kursseiten läuft bereits; es zeigt jetzt die Seite.\n", stderr);
        return 0;
    }
    std::fprintf(stderr, "quorel-view: Das Fenster der Kursseiten läuft bereits, antwortet aber nicht (%s).\n",
                 sent.error.c_str());
    return 1;
}

int runWindow(const std::optional<viewer::ViewRequest>& request) {
    quorelview::ViewLog log;
    quorelview::ViewerWindow window(quorelview::busExecutor(), log);
    dde::SingleInstance instance(quorelview::kProgram, [&window](const dde::WindowMessage& message) -> std::int64_t {
        if (message.name != quorelview::kComeToFrontMessage) return 0;
        window.raise();
        window.activateWindow();
        return 1;
    });
    if (!instance.isRunningInstance()) return handOver(instance, request);
    registerAsViewer();
    quorelview::ViewerBus bus(window);
    window.showAsBefore();
    if (request) window.showRequest(*request);
    const int code = QApplication::exec();
    dde::Bus::session().flush();  // the close event's execute reaches the player
    return code;
}

// The article alone: no player to talk to, so nothing goes on the bus.
int runArticle(const std::string& word) {
    std::optional<viewer::Page> page = quorelview::courseArticle(word);
    if (!page) return 1;
    quorelview::ViewLog log;
    const quorelview::Executor nowhere = [](const std::string&, const std::string&, const std::string&,
                                            std::function<void(const std::string&)> done) {
        done("Ein Artikel schickt nichts an ein Übungsprogramm.");
    };
    quorelview::ViewerWindow window(nowhere, log);
    window.showAsBefore();
    window.showArticle(std::move(*page));
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto done = answerCommandLine(args)) return *done;
    QApplication app(argc, argv);
    QApplication::setApplicationName("quorel-view");
    QApplication::setApplicationDisplayName("Kursseiten");
    QGuiApplication::setDesktopFileName("org.nerq.QuorelView");
    // The whole window, style sheets included, shows stressed Russian.
    // A little larger than the desktop's text: Cyrillic letters with stress marks need the room.
    QFont font = quorelview::stressCapableFont(QApplication::font());
    font.setPointSizeF(font.pointSizeF() * 1.15);
    QApplication::setFont(font);
    env::setCommandLine(argc, argv);
    env::setProgramKey(env::programKeyForFile("Quorel_.exe"));
    if (!args.empty() && args[0] == "--article") return runArticle(args[1]);
    try {
        return runWindow(viewer::requestFromCommandLine(args));
    } catch (const NerqError& error) {  // no bus, or the conversation is served by another program
        std::fprintf(stderr, "quorel-view: %s\n",
                     text::toDisplayUtf8(error.what(), text::CodePage::Western1252).c_str());
        return 1;
    }
}
