#pragma once
// TIni, the small ini reader and writer of the speech engine: sections in case-insensitive order,
// each a list of lines that are a key and its value or a keyless text (comments, free lines).
//
// Text format read: lines of at most 499 bytes (the rest of a longer line is dropped), ended by
// CR, CR LF or LF. "[" starts a section named by the text up to the first "]" (at most 80 bytes);
// lines before the first header belong to a section without name. A line beginning with ";" or
// without "=" is kept without key; otherwise the key is the text before the first "=" (at most
// 254 bytes, blanks trimmed) and the value the text after it, a value in single quotes losing
// them. A key with an empty value is dropped, and so are empty lines. A repeated header adds to
// the section of that name and is reported to the duplicate callback.
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sections/caseless.h"
#include "common/stream/file_time.h"

namespace nerq::sections {

struct TIniOptions {
    bool autoReload = false;  // re-read the file when its time changed
    // Write values that end in a blank, or are themselves in single quotes, in single quotes.
    bool quoteValues = false;
    std::function<void(const std::string& name)> onDuplicateSection;
    std::function<std::time_t()> clock;  // the current time; the system clock when empty
};

class TIni {
public:
    static constexpr std::int32_t kMaxLineBytes = 499;
    static constexpr std::size_t kMaxSectionName = 80;
    static constexpr std::size_t kMaxKey = 254;
    // A pending modification older than five units of the packed file time (2 s each) is written
    // before the next read.
    static constexpr std::time_t kPendingWriteSeconds = 10;

    using Options = TIniOptions;

    // Reads the file when it exists; a missing file gives an empty ini. Errors of the file
    // stream pass to the caller.
    explicit TIni(std::string fileName, Options options = {});
    // Writes a modified ini; a failure is shown in a message box, since it cannot be raised here.
    ~TIni();
    TIni(const TIni&) = delete;
    TIni& operator=(const TIni&) = delete;

    // Empties the ini and reads the file again (a missing file leaves it empty).
    void read();

    // The value of the first line with that key (sections and keys compare case-insensitively),
    // or the default. First a pending modification older than kPendingWriteSeconds is written;
    // then, with auto reload and nothing pending, the file is re-read when its time changed.
    std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue);
    // The value as a decimal number: the default when there is none, 0 when it is no number.
    int readInteger(std::string_view section, std::string_view key, int defaultValue);
    // The section's lines: value lines as key "=" value, keyless lines as they are, comment lines
    // only when asked. Empty for a missing section.
    std::vector<std::string> readSection(std::string_view section, bool withComments);

    // Sets the value of the first line with that key, or adds a line; an empty value removes the
    // line, as reading would drop it. Marks the ini modified.
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    // Writes the file (making its folder when missing) through a temporary file renamed over
    // it: each non-empty section as "[" name "]", its lines, each ended by CR LF, and one empty
    // line. Clears the modified flag and records the new file time.
    void write();

    // The names of all sections (as first written), in case-insensitive order.
    std::vector<std::string> sectionNames() const;

    bool modified() const { return modified_; }
    const std::string& fileName() const { return fileName_; }
    std::int32_t fileTime() const { return fileTime_; }

private:
    struct Line {
        std::optional<std::string> key;  // none for a comment or free line
        std::string value;               // the value, or the whole text of a keyless line
    };
    struct Section {
        std::string name;  // as first written
        std::vector<Line> lines;
    };
    using Sections = std::map<std::string, Section, CaselessLess>;

    void prepareRead();
    Section& sectionForHeader(std::string_view name);
    static void addLine(Section& section, std::string_view line);
    std::string writtenText() const;
    std::time_t now() const;

    std::string fileName_;
    Options options_;
    Sections sections_;
    std::int32_t fileTime_ = stream::kNoFileTime;
    bool modified_ = false;
    std::time_t modifiedAt_ = 0;  // when the first unwritten modification was made
};

}  // namespace nerq::sections
