#pragma once
// What every page of one player names: the program and conversation its buttons answer to,
// and which viewer shows it (the close and keyboard buttons differ for the old viewer).
#include <string>

namespace nerq::player {

struct PageNames {
    std::string program;         // the service: the program's file name without extension
    std::string tag;             // the instance tag
    std::string viewerFileName;  // as configured ("Quorel_.exe")

    std::string topic() const;
    // `DDESendMacro("<program>","Key<tag>DDE","<answer>")`
    std::string sendMacro(const std::string& answer) const;
    // `("<program>","Key<tag>DDE")`, the arguments of DDESendInp, DDESendBtn, DDESendHandle.
    std::string conversationArguments() const;
    // The viewer file name in upper case is "QUOREL.EXE".
    bool oldViewer() const;
    // The viewer file name in upper case is "QUOREL_.EXE".
    bool closesByEnd() const;
};

// Lines ended each by CR LF.
std::string joinPageLines(const std::initializer_list<std::string>& lines);

}  // namespace nerq::player
