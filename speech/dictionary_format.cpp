/*
 * Turns talking-dictionary index entries into bytes and back, and picks the index file that should
 * hold a key. encodeEntry and decodeEntry share the entry_layout offsets. Encoding first validates
 * the entry, then fills a zeroed header and appends the key. Decoding checks the length before
 * each step and moves the caller's position past the entry. indexByteOfKey maps a key to a byte,
 * indexFileName names the file for that byte, and chooseIndexByte searches the sorted,
 * 255-terminated list built by availableIndexBytes.
 */
#include "speech/dictionary_format.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "common/text/codepage.h"
#include "common/text/key_reader.h"
#include "common/text/nerq_error.h"

namespace nerq::speech {
namespace {

namespace L = entry_layout;

// Writes the low `width` bytes of `value`, least significant first; the caller must have sized
// `out` to cover at + width.
void putLE(std::string& out, std::size_t at, std::uint32_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Each byte goes through unsigned char, so a byte of 0x80 or more is not sign-extended into the
// higher bits.
std::uint32_t getLE(std::string_view in, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

std::uint8_t byteAt(std::string_view in, std::size_t at) { return static_cast<std::uint8_t>(in[at]); }

// The digit names the step whose data ran short; see decodeEntry.
[[noreturn]] void shortRead(char digit) { throw NerqError(std::string("readPronDictEntryM ") + digit); }

// Only the two header sizes the format defines are written, and the key length must fit the u16
// KeyLength field.
void checkEncodable(const audio::TAudioSeg& entry) {
    if (entry.headerSize != kShortHeaderSize && entry.headerSize != kLongHeaderSize)
        throw NerqError(text::de("Kopfgröße " + std::to_string(entry.headerSize) + " ist nicht 24 oder 28"));
    if (entry.key.size() > std::numeric_limits<std::uint16_t>::max())
        throw NerqError(text::de("Schlüssel ist länger als 65535 Bytes"));
}

// Fills the header fields from `entry`, whose first two bytes are the header size.
void readFields(std::string_view e, audio::TAudioSeg& seg) {
    seg.start = getLE(e, L::kStart, 4);
    seg.stop = getLE(e, L::kStop, 4);
    seg.sampleRate = static_cast<std::uint16_t>(getLE(e, L::kSampleRate, 2));
    seg.charset = byteAt(e, L::kCharset);
    seg.speaker = byteAt(e, L::kSpeaker);
    seg.format = byteAt(e, L::kFormat);
    seg.soundFlags = byteAt(e, L::kSoundFlags);
    seg.soundFileCode[0] = e[L::kSoundFileCode];
    seg.soundFileCode[1] = e[L::kSoundFileCode + 1];
    seg.decodedSize = getLE(e, L::kDecodedSize, 4);
    // KeyLength comes from the data and is only trusted after decodeEntry checks it against the
    // bytes left. The four extra bytes of a 28-byte header are not read.
    seg.keyLength = static_cast<std::uint16_t>(getLE(e, L::kKeyLength, 2));
}

}  // namespace

std::string encodeEntry(const audio::TAudioSeg& entry) {
    checkEncodable(entry);
    // The key starts after the size field and the header, for example at 2 + 24 = 26.
    const std::size_t keyAt = kHeaderSizeBytes + static_cast<std::size_t>(entry.headerSize);
    // The zero fill leaves the reserved bytes 16 and 19, and the four extra bytes of a 28-byte
    // header, at zero.
    std::string out(keyAt, '\0');
    putLE(out, L::kHeaderSizeField, static_cast<std::uint32_t>(entry.headerSize), 2);
    putLE(out, L::kStart, entry.start, 4);
    putLE(out, L::kStop, entry.stop, 4);
    putLE(out, L::kSampleRate, entry.sampleRate, 2);
    putLE(out, L::kCharset, entry.charset, 1);
    putLE(out, L::kSpeaker, entry.speaker, 1);
    putLE(out, L::kFormat, entry.format, 1);
    putLE(out, L::kSoundFlags, entry.soundFlags, 1);
    out[L::kSoundFileCode] = entry.soundFileCode[0];
    out[L::kSoundFileCode + 1] = entry.soundFileCode[1];
    putLE(out, L::kDecodedSize, entry.decodedSize, 4);
    // The length is taken from the key itself, so a stale entry.keyLength is never written.
    putLE(out, L::kKeyLength, static_cast<std::uint32_t>(entry.key.size()), 2);
    return out + entry.key;
}

// Data ending exactly at `pos` is the normal end and gives nullopt; anything shorter than a whole
// entry throws.
std::optional<audio::TAudioSeg> decodeEntry(std::string_view data, std::size_t& pos) {
    if (pos >= data.size()) return std::nullopt;
    const std::string_view rest = data.substr(pos);
    if (rest.size() < kHeaderSizeBytes) shortRead('8');
    const std::uint32_t headerSize = getLE(rest, 0, 2);
    // Sizes 25 to 27 pass this check, although encodeEntry refuses them.
    if (headerSize < kShortHeaderSize || headerSize > kLongHeaderSize)
        throw NerqError(text::de("Eintrag bei Byte " + std::to_string(pos) + ": Kopfgröße " +
                                 std::to_string(headerSize) + " ist ungültig"));
    const std::size_t keyAt = kHeaderSizeBytes + headerSize;
    if (rest.size() < keyAt) shortRead('1');
    audio::TAudioSeg seg;
    seg.headerSize = static_cast<std::int32_t>(headerSize);
    readFields(rest, seg);
    if (rest.size() - keyAt < seg.keyLength) shortRead('3');
    seg.key = std::string(rest.substr(keyAt, seg.keyLength));
    // Only reached once the whole entry is present. For example, H = 24 with a 9-byte key moves
    // `pos` by 35.
    pos += keyAt + seg.keyLength;
    return seg;
}

std::uint8_t indexByteOfKey(std::string_view key, int charset) {
    const int first = text::PrimaryReader(key, charset).next();
    // A leading blank is mapped to 1, which is not a byte a file name would otherwise get.
    if (first == ' ') return 1;
    // The reader's value is clamped into the byte range so it can be used as a file byte.
    return static_cast<std::uint8_t>(std::clamp(first, 0, 255));
}

std::string indexFileName(std::string_view wbName, std::uint8_t indexByte) {
    char hex[3];
    // "%02X" plus the terminating NUL exactly fills the three bytes; 0x0A becomes "0A".
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(indexByte));
    return std::string(wbName) + hex + ".AIX";
}

// Sorted insertion keeps the list ascending, and duplicates are kept. An input of 255 goes in
// front of the terminator, so {255, 3} gives {3, 255, 255}.
std::vector<std::uint8_t> availableIndexBytes(const std::vector<std::uint8_t>& found) {
    std::vector<std::uint8_t> bytes{255};
    for (const std::uint8_t b : found) {
        if (b == 0) continue;  // a file for byte 0 is never consulted
        bytes.insert(std::lower_bound(bytes.begin(), bytes.end(), b), b);
    }
    return bytes;
}

// With {0x41, 0xC0, 0xE0, 255}, 0x42 finds 0xC0, which is not equal, so the result is 0x41; 0x20
// lands on the first entry, so the result is 0x41.
std::uint8_t chooseIndexByte(const std::vector<std::uint8_t>& available, std::uint8_t wanted) {
    // The final 255 only ends the list; it stands for no file.
    const std::size_t count = available.empty() ? 0 : available.size() - 1;
    if (count == 0) return 255;
    const auto first = available.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(count);
    // A 255 that was found as a file sits just before the terminator and is returned here.
    if (wanted == 255) return *(last - 1);
    const auto notBelow = std::lower_bound(first, last, wanted);
    if (notBelow != last && *notBelow == wanted) return wanted;
    return notBelow == first ? *first : *(notBelow - 1);
}

}  // namespace nerq::speech
