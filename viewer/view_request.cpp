/*
 * Turns the two forms in which a page reaches the window into ViewRequest values: command-line
 * words, and the ShowPg macro lines of an execute batch. showPgLine writes a request in the same
 * argument layout that requestsFromExecute reads back.
 */
#include "viewer/view_request.h"

#include "viewer/macro_call.h"

namespace nerq::viewer {

// Sixth ShowPg argument: page file, 1, 81, two empty ones, then the project, as showPgLine writes
// it.
constexpr std::size_t kProjectArg = 5;

std::optional<ViewRequest> requestFromCommandLine(const std::vector<std::string>& args) {
    if (args.empty()) return std::nullopt;
    ViewRequest request{args.front(), {}};
    // Only words starting "P=" or "p=" with at least one character after count; a bare "P=" is
    // skipped, and a later P= replaces an earlier one.
    for (std::size_t i = 1; i < args.size(); ++i)
        if (args[i].size() > 2 && (args[i][0] == 'P' || args[i][0] == 'p') && args[i][1] == '=')
            request.project = args[i].substr(2);
    return request;
}

std::vector<ViewRequest> requestsFromExecute(std::string_view batch) {
    std::vector<ViewRequest> requests;
    std::size_t start = 0;
    while (start < batch.size()) {
        std::size_t end = batch.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = batch.size();
        for (const MacroCall& call : parseMacros(batch.substr(start, end - start)).calls) {
            // Lines with no parsable ShowPg call, or whose first argument is missing or empty, add
            // nothing.
            if (call.name != "ShowPg" || call.args.empty() || call.args[0].empty()) continue;
            requests.push_back({call.args[0], call.args.size() > kProjectArg ? call.args[kProjectArg] : std::string()});
        }
        // Skips one separator; the empty piece between "\r" and "\n" parses to no calls.
        start = end + 1;
    }
    return requests;
}

std::string showPgLine(const ViewRequest& request) {
    return macroText({"ShowPg", {request.pageFile, "1", "81", "", "", request.project}});
}

}  // namespace nerq::viewer
