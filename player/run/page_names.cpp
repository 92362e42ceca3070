/*
 * Builds the macro strings that a page's buttons use to answer the program's conversation. It also
 * tells the viewer kind from the configured file name, compared after upper-casing ASCII letters.
 */
#include "player/run/page_names.h"

#include "player/run/instance_names.h"

namespace nerq::player {
namespace {

// Only 'a' to 'z' change, so bytes outside ASCII pass through untouched.
std::string asciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

std::string PageNames::topic() const { return conversationTopic(tag); }

std::string PageNames::conversationArguments() const { return "(\"" + program + "\",\"" + topic() + "\")"; }

std::string PageNames::sendMacro(const std::string& answer) const {
    return "DDESendMacro(\"" + program + "\",\"" + topic() + "\",\"" + answer + "\")";
}

bool PageNames::oldViewer() const { return asciiUpper(viewerFileName) == "QUOREL.EXE"; }

bool PageNames::closesByEnd() const { return asciiUpper(viewerFileName) == "QUOREL_.EXE"; }

// Every line, the last one too, ends with CR LF; an empty list gives an empty page.
std::string joinPageLines(const std::initializer_list<std::string>& lines) {
    std::string page;
    for (const std::string& line : lines) {
        page += line;
        page += "\r\n";
    }
    return page;
}

}  // namespace nerq::player
