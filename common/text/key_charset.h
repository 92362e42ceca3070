#pragma once
// Character sets a key is read in; "\cchs<n>" inside a key switches to set n.
namespace nerq::text {

inline constexpr int kWesternCharset = 0;     // CP1252
inline constexpr int kCyrillicCharset = 204;  // CP1251

}  // namespace nerq::text
