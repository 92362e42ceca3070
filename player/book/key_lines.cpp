#include "player/book/key_lines.h"

#include "player/book/key_fault.h"

namespace nerq::player {

bool KeyLines::advance() {
    while (next_ < content_.size()) {
        const std::size_t start = next_;
        const std::size_t end = content_.find_first_of("\r\n", start);
        std::size_t length;
        if (end == std::string_view::npos) {
            length = content_.size() - start;
            next_ = content_.size();
        } else {
            length = end - start;
            const bool crLf = content_[end] == '\r' && end + 1 < content_.size() && content_[end + 1] == '\n';
            next_ = end + (crLf ? 2 : 1);
        }
        ++lineNumber_;
        if (length == 0) continue;
        line_ = content_.substr(start, length);
        linePosition_ = start;
        return true;
    }
    line_ = {};
    atEnd_ = true;
    return false;
}

void KeyLines::need() {
    if (!advance()) fail(kKeyUnexpectedEnd);
}

bool KeyLines::skipToBlockStart() {
    while (advance()) {
        if (isBlockStart(line_)) return true;
    }
    return false;
}

bool isBlockStart(std::string_view line) {
    return startsWith(line, kFirstLineMark) || startsWith(line, kPageMark) || startsWith(line, ".") ||
           startsWith(line, kHintMark) || startsWith(line, kSolutionMark) || startsWith(line, kBlockEndMark);
}

}  // namespace nerq::player
