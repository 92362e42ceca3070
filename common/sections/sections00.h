#pragma once
// The abstract container of sections. The section store derives from it, and so will the
// lexicon store: a container makes its section objects, finds them by exact name, steps to
// neighbours, and holds the form in which its sections write themselves back to a file.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace nerq::sections {

class TSection;

// Bits of the container's write form; see TSection::writtenText.
namespace write_option {
// A user extension is written as "+" and the user's own text; a section whose body begins
// with a line "+" is not written.
inline constexpr std::uint8_t kUserPart = 0x01;
// No first line ">" (one already there is removed).
inline constexpr std::uint8_t kNoReplaceMark = 0x02;
// The stem length goes back into the name as "|"; the "~=" line is dropped.
inline constexpr std::uint8_t kStemBar = 0x08;
// Merging keys keeps a differing repeated line as a ";" comment.
inline constexpr std::uint8_t kRepeatsAsComments = 0x10;
// Keys upper-cased and lines sorted by the container's line order.
inline constexpr std::uint8_t kSortLines = 0x20;
// Comment lines are dropped.
inline constexpr std::uint8_t kNoComments = 0x40;
// Keys upper-cased and the forms K1..K9 abbreviated relative to the name.
inline constexpr std::uint8_t kAbbreviateForms = 0x80;
}  // namespace write_option

class TSections00 {
public:
    virtual ~TSections00() = default;

    // The section object for a name and a body; a derived container makes its own kind.
    virtual std::unique_ptr<TSection> createSection(std::string name, std::string body) const;
    // The section of exactly that name; null when there is none.
    virtual std::shared_ptr<const TSection> findSection(std::string_view name) = 0;
    // The name of the section after (before) name in the container's order; empty at the end.
    virtual std::string sectionAfter(std::string_view name) = 0;
    virtual std::string sectionBefore(std::string_view name) = 0;
    // Iteration over all sections: start, then step until false.
    virtual bool top() = 0;
    virtual bool nextPosition() = 0;

    std::uint8_t writeOptions() const { return writeOptions_; }
    void setWriteOptions(std::uint8_t options) { writeOptions_ = options; }
    // The order of a written section's lines under kSortLines: true when line a goes before b.
    // Caseless byte order here; the dictionary supplies its own.
    virtual bool lineBefore(std::string_view a, std::string_view b) const;

private:
    std::uint8_t writeOptions_ = 0;
};

}  // namespace nerq::sections
