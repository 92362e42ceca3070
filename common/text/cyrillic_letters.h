#pragma once
// CP1251 bytes of Cyrillic letters written as readable literals: cyr(U'ц') is the byte of ц.
// The sources are UTF-8, so a Cyrillic letter cannot be written as a plain char literal.

namespace nerq::text {

// А..я map to 0xC0..0xFF, Ё to 0xA8, ё to 0xB8; anything else does not compile.
consteval char cyr(char32_t letter) {
    if (letter == U'Ё') return static_cast<char>(0xA8);
    if (letter == U'ё') return static_cast<char>(0xB8);
    if (letter >= U'А' && letter <= U'я') return static_cast<char>(0xC0 + (letter - U'А'));
    throw "not a CP1251 Cyrillic letter";
}

}  // namespace nerq::text
