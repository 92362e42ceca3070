#pragma once
// Command-line tools show the programs' message boxes as lines on standard error, in UTF-8,
// after the caption (the tool's name, given by its env::CaptionScope).
#include <cstdio>
#include <string>

#include "common/env/message_box.h"
#include "common/text/codepage.h"
#include "common/text/line_ends.h"

namespace nerq::tools {

inline void say(const std::string& cp1252) {
    std::fprintf(stderr, "%s\n", text::toDisplayUtf8(text::unixLineEnds(cp1252), text::CodePage::Western1252).c_str());
}

class TerminalSink : public env::MessageSink {
public:
    env::BoxAnswer show(const env::BoxMessage& message) override {
        say(message.caption + ": " + message.text);
        ++shown_;
        return env::BoxAnswer::Ok;
    }
    // How many messages were shown: a tool that was told of a problem does not end with 0.
    int shown() const { return shown_; }

private:
    int shown_ = 0;
};

}  // namespace nerq::tools
