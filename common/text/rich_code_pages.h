#pragma once
// Which code page the bytes of viewer rich text are in, and their UTF-8. "\cchs204" switches to
// Cyrillic, "\cchs0" (any other set, and "\f0", the default font) to Western, each for the rest
// of its group. A viewer macro ("{\&(\"name\").VS(d)}") names a Russian entry in Cyrillic
// whatever the text around it is. Stress marks ("\acu ", or their one-byte codes) become
// combining marks after the letter they stand before.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/codepage.h"
#include "common/text/rich_scanner.h"

namespace nerq::text {

// The code page a control word switches to, if it switches.
std::optional<CodePage> codePageSwitch(const RichToken& word);

// The combining mark a control word ("acu", "gra", "dot") writes, 0 for other words.
char32_t stressMarkOf(std::string_view word);

// Appends the UTF-8 of 8-bit text: CR and LF are dropped (the viewer ignores them in rich text),
// the one-byte mark codes wait for the next character. `pendingMark` carries a mark across
// calls.
void appendRichBytes(std::string& out, std::string_view bytes, CodePage page, char32_t& pendingMark);

// A stack of group states that stops growing at a depth no real text reaches; deeper groups
// share the deepest state, so a flood of braces costs no memory.
template <typename State>
class GroupStack {
public:
    static constexpr std::size_t kMaxDepth = 512;

    explicit GroupStack(State outermost) { stack_.push_back(std::move(outermost)); }

    void open() {
        if (stack_.size() < kMaxDepth) stack_.push_back(stack_.back());
        else ++overflow_;
    }
    // Returns false for a closing brace with no group open (it is ignored).
    bool close() {
        if (overflow_ > 0) --overflow_;
        else if (stack_.size() > 1) stack_.pop_back();
        else return false;
        return true;
    }
    // True when the top state is the group just opened (not one shared with deeper groups).
    bool topIsOwn() const { return overflow_ == 0; }
    std::size_t depth() const { return stack_.size() - 1 + overflow_; }
    State& top() { return stack_.back(); }
    const State& top() const { return stack_.back(); }

private:
    std::vector<State> stack_;
    std::size_t overflow_ = 0;
};

// Rich text kept as it is, its text bytes in UTF-8: the form the viewer's text takes at a
// terminal. `start` is the code page before the first switch.
std::string richToUtf8(std::string_view rich, CodePage start);

}  // namespace nerq::text
