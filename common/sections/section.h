#pragma once
// One section: its header (the name), its body (lines each ended by CR) and the container it
// belongs to. Body lines the section interprets:
//   key=value     a value; keys compare case-insensitively (Western upper-case rule)
//   ~=n           the stem length marked by "|" in the header
//   °=n           a number the loader attached to the section
//   -...          a body that begins with "-" is a reference entry pointing elsewhere
//   +             the section continues in a further section of the same name
//   ;...          a comment
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nerq::stream {
class TFStream;
}

namespace nerq::sections {

class TSections00;

class TSection {
public:
    TSection(const TSections00* owner, std::string header, std::string body)
        : owner_(owner), header_(std::move(header)), body_(std::move(body)) {}
    virtual ~TSection() = default;

    const std::string& header() const { return header_; }
    const std::string& body() const { return body_; }
    const TSections00* owner() const { return owner_; }

    // The text after "=" of the first line whose key equals key; nothing when no line has it.
    std::optional<std::string_view> value(std::string_view key) const;
    // The value-by-key operation through which readers ask a section for a value: here the
    // stored value (empty when absent); a section type may answer with a worked-up value (the
    // dictionary's entries evaluate the key as a request).
    virtual std::string keyValue(std::string_view key) const { return std::string(value(key).value_or("")); }
    // The value as a decimal number; 0 when absent or not a number.
    int numericValue(std::string_view key) const;
    // The number of name letters before the "|" mark of the header (the "~" line); 0 for none.
    int stemLength() const { return numericValue("~"); }
    bool isReference() const { return body_.starts_with('-'); }
    // 1-based position of the line "+" in the body, 0 when there is none.
    std::size_t plusLine() const;

    // The section as it is written back into a section file, in the form the owner's write
    // options select (all bits off without an owner): "[" name "]" CR LF, the body lines ended
    // by CR, then CR LF. Empty when the section is not written at all.
    std::string writtenText() const;
    void write(stream::TFStream& out) const;

protected:
    // A derived section (the lexicon's) may rewrite its name and body.
    const TSections00* owner_;  // must outlive writing; nothing else uses it
    std::string header_;
    std::string body_;
};

}  // namespace nerq::sections
