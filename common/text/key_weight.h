#pragma once
// Collation weights of Western (CP1252) text: accented letters fold to their base letter,
// small letters to capitals; punctuation has no weight of its own.
#include <array>
#include <utility>

namespace nerq::text {

using WeightTable = std::array<unsigned char, 256>;

namespace detail {

constexpr void setRange(WeightTable& t, int first, int last, char weight) {
    for (int b = first; b <= last; ++b) t[b] = static_cast<unsigned char>(weight);
}

constexpr WeightTable makeWesternWeights() {
    WeightTable t{};
    for (const int b : {0x03, int('\r'), int(' '), int('`'), 0xF0})
        t[b] = static_cast<unsigned char>(b);
    for (int b = '0'; b <= '9'; ++b) t[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b) t[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b) t[b] = static_cast<unsigned char>(b - 'a' + 'A');
    t[0x00] = 0x01;
    t['@'] = 'A';
    constexpr std::pair<int, char> kSingles[] = {
        {0x83, 'F'}, {0x8A, 'S'}, {0x8C, 'O'}, {0x92, 'S'}, {0x94, 'O'}, {0x99, 'T'}, {0x9A, 'S'},
        {0x9C, 'O'}, {0x9F, 'Y'}, {0xA1, 'I'}, {0xA2, 'C'}, {0xA5, 'Y'}, {0xA9, 'C'}, {0xAA, 'A'},
        {0xAE, 'R'}, {0xB0, '0'}, {0xB2, '2'}, {0xB3, '3'}, {0xB5, 'M'}, {0xB9, '1'}, {0xBC, '1'},
        {0xBD, '1'}, {0xBE, '3'}, {0xC7, 'C'}, {0xD0, 'D'}, {0xD1, 'N'}, {0xD8, 'O'}, {0xDD, 'Y'},
        {0xDF, 'S'}, {0xE7, 'C'}, {0xF1, 'N'}, {0xF8, 'O'}, {0xFD, 'Y'}, {0xFF, 'Y'},
    };
    for (const auto& [b, weight] : kSingles) t[b] = static_cast<unsigned char>(weight);
    setRange(t, 0xC0, 0xC6, 'A');
    setRange(t, 0xC8, 0xCB, 'E');
    setRange(t, 0xCC, 0xCF, 'I');
    setRange(t, 0xD2, 0xD6, 'O');
    setRange(t, 0xD9, 0xDC, 'U');
    setRange(t, 0xE0, 0xE6, 'A');
    setRange(t, 0xE8, 0xEB, 'E');
    setRange(t, 0xEC, 0xEF, 'I');
    setRange(t, 0xF2, 0xF6, 'O');
    setRange(t, 0xF9, 0xFC, 'U');
    return t;
}

}  // namespace detail

// Weight of every byte value; 0 means the byte has no weight of its own.
inline constexpr WeightTable kWesternWeight = detail::makeWesternWeights();

inline unsigned char westernWeight(unsigned char byte) { return kWesternWeight[byte]; }

}  // namespace nerq::text
