#pragma once
// The index files of a talking dictionary, defined once for the reader and the builder: each
// file is a plain run of entries (no file header, no gaps), every number little-endian.
//   entry: u16 header size H (24 or 28), H header bytes, then KeyLength key bytes (8-bit text)
//   header: Start u32, Stop u32, SampleRate u16, Charset u8, Speaker u8, Format u8,
//           SoundFlags u8, reserved u8, SoundFileCode 2 chars, reserved u8, DecodedSize u32,
//           KeyLength u16, and with H = 28 four more bytes nobody interprets.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_seg.h"

namespace nerq::speech {

namespace entry_layout {
inline constexpr std::size_t kHeaderSizeField = 0;  // offsets from the start of the entry
inline constexpr std::size_t kStart = 2;
inline constexpr std::size_t kStop = 6;
inline constexpr std::size_t kSampleRate = 10;
inline constexpr std::size_t kCharset = 12;
inline constexpr std::size_t kSpeaker = 13;
inline constexpr std::size_t kFormat = 14;
inline constexpr std::size_t kSoundFlags = 15;
inline constexpr std::size_t kSoundFileCode = 17;
inline constexpr std::size_t kDecodedSize = 20;
inline constexpr std::size_t kKeyLength = 24;
inline constexpr std::size_t kFieldsEnd = 26;  // header fields end here when H = 24
}  // namespace entry_layout

inline constexpr std::uint16_t kShortHeaderSize = 24;  // header sizes of version-2 files
inline constexpr std::uint16_t kLongHeaderSize = 28;
inline constexpr std::size_t kHeaderSizeBytes = 2;

// The bytes of one entry; the key length is taken from the key. Raises NerqError for a header
// size other than 24 or 28 and for a key longer than 65535 bytes.
std::string encodeEntry(const audio::TAudioSeg& entry);

// Reads the entry at `pos` and moves `pos` behind it; nothing at the end of the data. A short
// read raises NerqError "readPronDictEntryM " with 8 (header size), 1 (header) or 3 (key);
// a header size outside 24..28 raises a NerqError naming the offset, as it would misplace
// every field after it.
std::optional<audio::TAudioSeg> decodeEntry(std::string_view data, std::size_t& pos);

// The first collation byte of a key: 1 when it starts with a blank, 0 for an empty key.
std::uint8_t indexByteOfKey(std::string_view key, int charset);

// WBName, the byte as two upper-case hex digits, ".AIX".
std::string indexFileName(std::string_view wbName, std::uint8_t indexByte);

// The ascending list of available index bytes built from the bytes of the index files found,
// always ending in the terminator 255; byte 0 is never listed.
std::vector<std::uint8_t> availableIndexBytes(const std::vector<std::uint8_t>& found);

// The index byte whose file holds a wanted byte: the equal one, else the largest below, else
// the smallest; for 255 the largest. Only the terminator present gives 255.
std::uint8_t chooseIndexByte(const std::vector<std::uint8_t>& available, std::uint8_t wanted);

}  // namespace nerq::speech
