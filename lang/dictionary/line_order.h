#pragma once
// The order of an entry's lines when the dictionary writes it back sorted: the marks ">", "+"
// and "*" first, then W, V, D, IP, PP, SY, DD, then every other key alphabetically, then U,
// then lines without "=", empty lines last. Keys compare case-insensitively; a key line made a
// comment by a leading ";" goes right after the lines of the same key.
#include <string_view>

namespace nerq::dictionary {

// True when line a goes before line b; lines of one rank keep their order in a stable sort.
bool entryLineBefore(std::string_view a, std::string_view b);

}  // namespace nerq::dictionary
