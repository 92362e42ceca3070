#pragma once
// Message boxes behind a pluggable sink. Programs plug in a real dialog; the library, the
// command-line tools and the tests use the stderr sink or a recording sink.
#include <memory>
#include <string>
#include <vector>

namespace nerq::env {

enum class BoxIcon { Information, Question, Error };
// YesNoCancelAll: "All" says yes to this question and to every like it that would follow.
enum class BoxButtons { Ok, YesNo, YesNoCancel, YesCancel, OkCancel, YesNoCancelAll };
enum class BoxAnswer { Ok, Yes, No, Cancel, All };

struct BoxMessage {
    std::string caption;  // the owner window's caption, ownerlessCaption() without an owner
    std::string text;     // 8-bit text as the system holds it (CP1252 German, CP1251 Russian)
    BoxIcon icon = BoxIcon::Information;
    BoxButtons buttons = BoxButtons::Ok;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual BoxAnswer show(const BoxMessage& message) = 0;
};

// A caption or text of a message as UTF-8 with LF line ends, for a screen or a terminal: the
// German text is CP1252, a file path inside it may already be UTF-8.
std::string displayText(const std::string& text);

// Prints "caption: text" in UTF-8 on standard error; questions are answered with the default
// (Yes for yes/no, Cancel whenever there is a Cancel), since nobody is there to ask.
class StderrSink : public MessageSink {
public:
    BoxAnswer show(const BoxMessage& message) override;
};

// Keeps every message and answers from a queue of prepared answers (Ok, or Yes for a question,
// when it runs dry).
class RecordingSink : public MessageSink {
public:
    BoxAnswer show(const BoxMessage& message) override;
    std::vector<BoxMessage> messages;
    std::vector<BoxAnswer> answers;
};

// The process-wide sink; the stderr sink until another is installed. Returns the previous one.
std::shared_ptr<MessageSink> setMessageSink(std::shared_ptr<MessageSink> sink);
MessageSink& messageSink();

// The caption of a box without an owner window: the name given by the innermost live
// CaptionScope (the library or a command-line tool naming itself, so that the user knows who
// speaks), else "???".
std::string ownerlessCaption();

class CaptionScope {
public:
    explicit CaptionScope(const char* name) noexcept;
    ~CaptionScope();
    CaptionScope(const CaptionScope&) = delete;
    CaptionScope& operator=(const CaptionScope&) = delete;

private:
    const char* previous_;
};

// Records every message box shown while it lives, then puts the previous sink back.
class RecordedMessages {
public:
    RecordedMessages();
    ~RecordedMessages();
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    const std::vector<BoxMessage>& messages() const { return sink_->messages; }
    std::vector<std::string> texts() const;
    // Answers to give, in order, before the recording sink's defaults.
    std::vector<BoxAnswer>& answers() { return sink_->answers; }
    void clear() { sink_->messages.clear(); }

private:
    std::shared_ptr<RecordingSink> sink_;
    std::shared_ptr<MessageSink> previous_;
};

// Shows `text` with the rules of the system's message box: a leading "!" selects the error
// icon and is removed; a leading "$" word (up to a blank) is removed, and a "$" text with
// nothing after that word shows no box at all (the answer is then Ok). Questions get the
// question icon unless "!" asks for the error icon. An empty caption is ownerlessCaption().
BoxAnswer messageBox(const std::string& text, BoxButtons buttons = BoxButtons::Ok,
                     const std::string& caption = {});

}  // namespace nerq::env
