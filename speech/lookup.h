#pragma once
// Finding entries of a talking dictionary by key. The look-up keeps the current index byte and
// the position just after the last entry found, so that a continuation look-up can walk on
// through the same index file entry by entry.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/audio_seg.h"
#include "speech/parsed_index.h"

namespace nerq::speech {

namespace lookup_option {
inline constexpr unsigned kAccentTolerant = 0x01;  // \gra as \acu, stress on monosyllables ignored
inline constexpr unsigned kCaseInsensitive = 0x02;
inline constexpr unsigned kLowerBound = 0x04;    // the first entry not before the key
inline constexpr unsigned kContinuation = 0x08;  // the next entry, if not after the key
}  // namespace lookup_option

inline constexpr std::uint8_t kAnySpeaker = 255;

struct LookupState {
    std::uint32_t entryCount = 0;   // entries read in the index file up to and with the match
    std::uint32_t entryOffset = 0;  // file offset of the matching entry
    std::uint8_t indexByte = 0;     // index byte of the file it was found in
};

class KeyLookup {
public:
    // The index file of an available index byte; nothing when the byte has none.
    using IndexPath = std::function<std::optional<std::string>(std::uint8_t)>;

    // A newly opened dictionary: its available index bytes (ending in 255) and files.
    void reset(std::vector<std::uint8_t> available, IndexPath indexPath);

    // False for a null key and for an index file that cannot be read. A truncated entry raises
    // NerqError "readPronDictEntryM " with 8, 1 or 3.
    bool lookup(const char* key, audio::TAudioSeg& entry, LookupState& state, unsigned options,
                std::uint8_t speaker, int charset);

    const std::vector<std::uint8_t>& available() const { return available_; }
    std::uint8_t currentIndexByte() const { return current_; }
    std::size_t continuationOffset() const { return continuation_; }

private:
    struct Query {
        std::string key;
        unsigned options;
        std::uint8_t speaker;
        int charset;
    };
    std::shared_ptr<const ParsedIndex> readIndex(std::uint8_t indexByte);
    bool continueAt(const std::string& data, const Query& q, audio::TAudioSeg& entry, LookupState& state);
    bool scan(std::shared_ptr<const ParsedIndex> index, const Query& q, audio::TAudioSeg& entry, LookupState& state);
    bool findExact(const ParsedIndex& index, const Query& q, audio::TAudioSeg& entry, LookupState& state);
    bool findLowerBound(const ParsedIndex& index, const Query& q, audio::TAudioSeg& entry, LookupState& state);
    void take(const ParsedIndex& index, std::uint32_t number, audio::TAudioSeg& entry, LookupState& state);
    static void failAtUnreadableEntry(const ParsedIndex& index);
    bool qualifies(const audio::TAudioSeg& candidate, const Query& q) const;
    std::optional<std::uint8_t> nextAvailable(std::uint8_t indexByte) const;

    std::vector<std::uint8_t> available_{255};
    IndexPath indexPath_;
    std::array<std::optional<std::string>, 256> paths_;  // by index byte, once asked for
    std::bitset<256> pathKnown_;
    std::string letters_;  // base letters of the key being looked up, kept from call to call
    std::uint8_t current_ = 0;
    std::size_t continuation_ = 0;
    IndexCache cache_;
};

}  // namespace nerq::speech
