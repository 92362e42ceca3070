#pragma once
// Input masks and presets. A mask line is "'" + mask + "\" (the backslash stands for the closing
// quote); the mask alternates literal text and field widths separated by "_" ("Der _12_ ist
// rot"); "__" before a width gives that field the other character set. A preset line has the
// same quotes around the initial field contents.
#include <string>
#include <string_view>
#include <vector>

namespace nerq::player {

struct MaskPart {
    bool isField = false;
    std::string literal;        // the text of a literal part
    int width = 0;              // the width of a field
    bool otherCharset = false;  // a field after "__"
};

// The text between the quotes of a mask or preset line; throws KeyFault `fault` when another
// "'" is left inside.
std::string_view unquoteLine(std::string_view line, int fault);

// The parts of a mask; throws KeyFault 36 when a width is not a number 1..9999.
std::vector<MaskPart> parseMask(std::string_view mask);

bool hasField(const std::vector<MaskPart>& parts);

// The mask of a problem without one: a single field as wide as the longest solution, at most 50.
std::string defaultMask(std::size_t longestSolution);

}  // namespace nerq::player
