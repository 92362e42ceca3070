#pragma once
// The lines of an exercise file as the reader walks them: empty lines are passed over but
// counted, so that a fault names the physical line; each line knows its byte position.
// Lines end with CR LF, LF or a lone CR.
#include <cstddef>
#include <string>
#include <string_view>

namespace nerq::player {

class KeyLines {
public:
    // `content` must outlive the walk; the book keeps it (TKeyBuch::fileText).
    explicit KeyLines(std::string_view content) : content_(content) {}

    // Moves to the next non-empty line. False at the end of the file; the line counter then
    // stands at the last physical line.
    bool advance();
    // As advance(), but the end of the file is a fault (error 2): the caller needs a line.
    void need();
    // Moves on until a line starts a block (or the file ends). False at the end of the file.
    bool skipToBlockStart();

    std::string_view line() const { return line_; }
    int lineNumber() const { return lineNumber_; }
    std::size_t position() const { return linePosition_; }
    bool atEnd() const { return atEnd_; }

private:
    std::string_view content_;
    std::size_t next_ = 0;  // where the next physical line starts
    std::string_view line_;
    std::size_t linePosition_ = 0;
    int lineNumber_ = 0;
    bool atEnd_ = false;
};

// Lines that start a block: "§  \s1", "\page", "." (menu lines), "{\kh", "{\ks", "}\".
bool isBlockStart(std::string_view line);

inline bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}
inline bool contains(std::string_view line, std::string_view part) { return line.find(part) != std::string_view::npos; }

inline constexpr std::string_view kFirstLineMark = "\xA7  \\s1";
inline constexpr std::string_view kPageMark = "\\page";
inline constexpr std::string_view kHintMark = "{\\kh";
inline constexpr std::string_view kSolutionMark = "{\\ks";
inline constexpr std::string_view kBlockEndMark = "}\\";
inline constexpr std::string_view kCrLf = "\r\n";

}  // namespace nerq::player
