/*
 * Implements serve: a Viewer answers a named conversation and owns a host id, printing one line
 * for each event. Execute batches are split into lines and each line is printed; any ShowPg line
 * then shows its page. Showing a page remembers its name, finds and reads the file, and sends the
 * viewer's handle to every conversation the page asks for. Poked values are kept for later
 * Requests. QuorelCmd window messages either repeat the last page or end the loop.
 */
#include "tools/quorel-host/viewer.h"

#include <QCoreApplication>
#include <regex>

#include "common/stream/regular_file.h"
#include "platform/dde/conversation_client.h"
#include "tools/quorel-host/exit_code.h"
#include "tools/quorel-host/owned_window.h"
#include "tools/quorel-host/page_path.h"
#include "tools/quorel-host/terminal.h"

namespace nerq::quorelhost {
namespace {

// These are the QuorelCmd wParam values onMessage acts on; any other value is answered with 0.
constexpr std::int64_t kCloseCommand = 1;
constexpr std::int64_t kTimeOverCommand = 2;
constexpr std::int64_t kShowPageCommand = 3;

// Splits on CR LF, a lone CR or a lone LF. The loop runs one past the end so the last line is kept
// without a terminator: "a\r\nb" gives "a" and "b", "a\n" gives "a" and "", and an empty batch
// gives one empty line.
std::vector<std::string> linesOf(const std::string& batch) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i <= batch.size(); ++i) {
        if (i < batch.size() && batch[i] != '\r' && batch[i] != '\n') {
            line += batch[i];
            continue;
        }
        if (i + 1 < batch.size() && batch[i] == '\r' && batch[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    return lines;
}

// ShowPg("FILE",1,81,,,PROJECT) names FILE first.
std::optional<std::string> shownPage(const std::string& line) {
    // Matching ignores case and allows leading blanks. The capture stops at the first quote after
    // the opening one.
    static const std::regex showPg(R"re(^\s*ShowPg\(\s*"([^"]*)")re", std::regex::icase);
    std::smatch match;
    if (!std::regex_search(line, match, showPg)) return std::nullopt;
    return match[1].str();
}

// A page named over the bus: only a regular file is read (a FIFO would block the viewer).
std::optional<std::string> fileText(const std::filesystem::path& path) {
    int error = 0;
    return stream::readRegularFile(path.string(), error);
}

}  // namespace

// The conversation first: when its name is taken, no id is announced in vain.
Viewer::Viewer(const Options& options) : options_(options) {
    dde::ConversationHandlers handlers;
    handlers.execute = [this](const std::string& batch) { return execute(batch); };
    // A poked value is stored as received bytes and handed back unchanged to a later Request. A
    // Request for an item never poked answers nothing.
    handlers.poke = [this](const std::string& item, const std::string& data) {
        printLine("poke " + item + " " + toTerminal(options_, data));
        items_[item] = data;
        return true;
    };
    handlers.request = [this](const std::string& item) -> std::optional<std::string> {
        printLine("request " + item);
        const auto it = items_.find(item);
        if (it == items_.end()) return std::nullopt;
        return it->second;
    };
    handlers.disconnect = [] { printLine("disconnect"); };
    conversation_ = std::make_unique<dde::ConversationServer>(options.service, options.topic,
                                                              std::move(handlers));
    // The handler captures this, so the Viewer must stay alive while the event loop runs; runServe
    // keeps it in scope for that time.
    window_ = ownWindow(options, [this](const dde::WindowMessage& m) { return onMessage(m); });
}

bool Viewer::execute(const std::string& batch) {
    const std::vector<std::string> lines = linesOf(batch);
    // Every line of the batch is printed before any page is shown, so the execute lines come out
    // together ahead of the page lines.
    for (const std::string& line : lines) printLine("execute " + toTerminal(options_, line));
    for (const std::string& line : lines)
        if (const auto page = shownPage(line)) showPage(*page);
    return true;
}

std::int64_t Viewer::onMessage(const dde::WindowMessage& message) {
    printLine(dde::toString(message));
    // Messages other than QuorelCmd are only printed and answered with 0.
    if (message.name != "QuorelCmd") return 0;
    switch (message.wParam) {
        case kCloseCommand:
            if (options_.exitOnClose) QCoreApplication::exit(kSuccess);
            return 0;
        case kTimeOverCommand:
            return 1;
        case kShowPageCommand:
            // The answer is 0 when nothing has been shown yet. Otherwise it is 1 only if the last
            // page can again be found and read.
            return !lastPage_.empty() && showPage(lastPage_) ? 1 : 0;
        default:
            return 0;
    }
}

bool Viewer::showPage(const std::string& named) {
    // The name is remembered before the lookup, so QuorelCmd 3 retries the same name even after a
    // missing page.
    lastPage_ = named;
    const auto found = findPageFile(named);
    if (!found) {
        printLine("page missing " + toTerminal(options_, named));
        return false;
    }
    const std::optional<std::string> page = fileText(*found);
    if (!page) {
        printLine("page unreadable " + found->string());
        return false;
    }
    printLine("page " + found->string());
    if (options_.printPages)
        for (const std::string& line : linesOf(*page)) printLine(toTerminal(options_, line));
    sendHandleAsked(*page);
    return true;
}

void Viewer::sendHandleAsked(const std::string& page) const {
    static const std::regex asksHandle(R"re(DDESendHandle\("([^"]*)"\s*,\s*"([^"]*)"\))re");
    // Every DDESendHandle("S","T") in the page gets this macro executed on conversation S, T. A
    // failed call is only printed, and the page still counts as shown.
    const std::string macro = "[Hnd_" + std::to_string(id().value) + "]";
    for (std::sregex_iterator it(page.begin(), page.end(), asksHandle), end; it != end; ++it) {
        const dde::ConversationClient player((*it)[1].str(), (*it)[2].str());
        player.execute(macro, [](const dde::CallResult<bool>& result) {
            if (!result.ok()) printError(result.error);
        });
    }
}

int runServe(const Options& options) {
    requirePositionals(options, 0);
    // Without --timeout, the loop ends only through QuorelCmd 1 under --exit-on-close or another
    // call to exit.
    const Viewer viewer(options);
    return runEventLoop(options, kSuccess);
}

}  // namespace nerq::quorelhost
