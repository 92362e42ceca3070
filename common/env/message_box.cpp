/*
 * Routes every message box through one process-wide, replaceable sink, held in a function-local
 * static shared_ptr that starts as a StderrSink. messageBox builds a BoxMessage, taking the
 * caption from the innermost CaptionScope when none is given and the icon from the button set,
 * applies the "!" and "$" prefix rules, then hands the message to messageSink().show. CaptionScope
 * saves and restores one plain global pointer, so scopes must end in reverse order of creation and
 * each name must outlive its scope. RecordedMessages swaps a RecordingSink in for its lifetime in
 * the same save-and-restore way.
 */
#include "common/env/message_box.h"

#include <cstdio>

#include "common/text/codepage.h"
#include "common/text/line_ends.h"

namespace nerq::env {
namespace {

// A function-local static is built on its first call, so the default sink exists whenever any code
// first shows a box.
std::shared_ptr<MessageSink>& currentSink() {
    static std::shared_ptr<MessageSink> sink = std::make_shared<StderrSink>();
    return sink;
}

// A single pointer for the whole process, not per thread; it only points at the caller's string
// and never copies it.
const char* scopedCaption = nullptr;

}  // namespace

std::string ownerlessCaption() { return scopedCaption ? scopedCaption : "???"; }

CaptionScope::CaptionScope(const char* name) noexcept : previous_(scopedCaption) { scopedCaption = name; }

CaptionScope::~CaptionScope() { scopedCaption = previous_; }

std::string displayText(const std::string& text) {
    return text::toDisplayUtf8(text::unixLineEnds(text), text::CodePage::Western1252);
}

BoxAnswer StderrSink::show(const BoxMessage& message) {
    std::fprintf(stderr, "%s: %s%s\n", displayText(message.caption).c_str(),
                 message.icon == BoxIcon::Error ? "Fehler: " : "", displayText(message.text).c_str());
    switch (message.buttons) {
        case BoxButtons::YesNo: return BoxAnswer::Yes;
        case BoxButtons::YesNoCancel:
        case BoxButtons::YesNoCancelAll:
        case BoxButtons::YesCancel:
        case BoxButtons::OkCancel: return BoxAnswer::Cancel;
        default: return BoxAnswer::Ok;
    }
}

BoxAnswer RecordingSink::show(const BoxMessage& message) {
    messages.push_back(message);
    // With no queued answers, an Ok box gets Ok and any other button set gets Yes, even OkCancel,
    // which has no Yes button.
    if (answers.empty()) return message.buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Yes;
    const BoxAnswer answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

std::shared_ptr<MessageSink> setMessageSink(std::shared_ptr<MessageSink> sink) {
    auto previous = currentSink();
    // A null sink installs a fresh StderrSink, so messageSink() never dereferences null.
    currentSink() = sink ? std::move(sink) : std::make_shared<StderrSink>();
    return previous;
}

MessageSink& messageSink() { return *currentSink(); }

// sink_ is declared before previous_, so it is already built when setMessageSink(sink_) runs in
// the initialiser of previous_.
RecordedMessages::RecordedMessages() : sink_(std::make_shared<RecordingSink>()), previous_(setMessageSink(sink_)) {}

RecordedMessages::~RecordedMessages() { setMessageSink(previous_); }

std::vector<std::string> RecordedMessages::texts() const {
    std::vector<std::string> out;
    for (const BoxMessage& message : sink_->messages) out.push_back(message.text);
    return out;
}

BoxAnswer messageBox(const std::string& text, BoxButtons buttons, const std::string& caption) {
    BoxMessage message{caption.empty() ? ownerlessCaption() : caption, text,
                       buttons == BoxButtons::Ok ? BoxIcon::Information : BoxIcon::Question, buttons};
    if (!text.empty() && text[0] == '!') {
        message.text.erase(0, 1);
        message.icon = BoxIcon::Error;
    } else if (!text.empty() && text[0] == '$') {
        const size_t blank = text.find(' ');
        // message.text still equals text here, so the same offsets apply: "$id" and "$id " show
        // nothing and return Ok, while "$id Hallo" shows "Hallo".
        if (blank == std::string::npos || blank + 1 == text.size()) return BoxAnswer::Ok;
        message.text.erase(0, blank + 1);
    }
    return messageSink().show(message);
}

}  // namespace nerq::env
