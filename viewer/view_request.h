#pragma once
// The two ways a page reaches the window: the command line "<page file> 1 W=80 P=<project>" and
// the execute "ShowPg("<page file>",1,81,,,<project>)" on the conversation Quorel_/Quorel_.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::viewer {

struct ViewRequest {
    std::string pageFile;  // as named: Windows separators and upper case are allowed
    std::string project;   // empty when not named
};

// Words after the page file that are not "W=…" or "P=…" are the viewer's display switches and
// have no meaning here. An empty list asks for no page.
std::optional<ViewRequest> requestFromCommandLine(const std::vector<std::string>& args);

// Every ShowPg line of an execute batch, in order; other lines are not for this window.
std::vector<ViewRequest> requestsFromExecute(std::string_view batch);

// The ShowPg line that hands `request` to a running window (what a second start sends).
std::string showPgLine(const ViewRequest& request);

}  // namespace nerq::viewer
