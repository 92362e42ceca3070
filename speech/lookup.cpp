/*
 * KeyLookup answers key look-ups on a dictionary's index files. lookup() normalises the key and
 * takes the index byte from the key, or from the state for a continuation. It then loads the
 * parsed index through a path cached per byte and the IndexCache. Next it either walks on from the
 * saved offset or scans the parsed entries, by hash group for an exact key and in file order for a
 * lower bound. take() records each match and the offset after it for the next continuation.
 */
#include "speech/lookup.h"

#include <algorithm>

#include "common/text/key_compare.h"
#include "common/text/nerq_error.h"
#include "speech/accent_key.h"
#include "speech/dictionary_format.h"
#include "speech/index_file.h"

namespace nerq::speech {
namespace {

using namespace lookup_option;

unsigned compareOptions(unsigned options) {
    unsigned bits = 0;
    if (options & kAccentTolerant) bits |= text::key_option::kGraveAsAcute;
    if (options & kCaseInsensitive) bits |= text::key_option::kNoCaseLevel;
    return bits;
}

// Negative when the entry sorts before the key.
int compareEntry(const audio::TAudioSeg& entry, std::string_view entryKey, std::string_view key,
                 unsigned options, int charset) {
    return text::compareKeys(entryKey, key, entry.charset, compareOptions(options), charset);
}

}  // namespace

void KeyLookup::reset(std::vector<std::uint8_t> available, IndexPath indexPath) {
    available_ = std::move(available);
    indexPath_ = std::move(indexPath);
    // Clearing the known bits and the cache keeps the previous dictionary's paths and files from
    // being used; paths_ keeps old strings only until each byte is asked again.
    pathKnown_.reset();
    cache_.clear();
    current_ = 0;
    continuation_ = 0;
}

std::shared_ptr<const ParsedIndex> KeyLookup::readIndex(std::uint8_t indexByte) {
    // The path of an index byte stays the same while the dictionary is open: asked for once.
    if (!pathKnown_[indexByte]) {
        paths_[indexByte] = indexPath_ ? indexPath_(indexByte) : std::nullopt;
        pathKnown_[indexByte] = true;
    }
    const auto& path = paths_[indexByte];
    return path ? cache_.load(*path) : nullptr;
}

std::optional<std::uint8_t> KeyLookup::nextAvailable(std::uint8_t indexByte) const {
    // upper_bound needs available_ in ascending order. With {3, 7, 255}, byte 3 gives 7 and byte 7
    // gives nothing, because 255 only ends the list.
    const auto next = std::upper_bound(available_.begin(), available_.end(), indexByte);
    if (next == available_.end() || *next == 255) return std::nullopt;  // never past the terminator
    return *next;
}

bool KeyLookup::lookup(const char* key, audio::TAudioSeg& entry, LookupState& state, unsigned options,
                       std::uint8_t speaker, int charset) {
    if (key == nullptr) return false;
    Query q{(options & kAccentTolerant) ? accentTolerantKey(key) : std::string(key), options, speaker, charset};
    // A continuation keeps to the index byte stored in the state rather than the key's own.
    const std::uint8_t wanted = (options & kContinuation) ? state.indexByte : indexByteOfKey(q.key, charset);
    const std::uint8_t chosen = chooseIndexByte(available_, wanted);
    // Switching files drops the saved offset, so a continuation there starts at the file's first
    // entry.
    if (chosen != current_) continuation_ = 0;
    current_ = chosen;
    state.indexByte = chosen;
    const auto index = readIndex(chosen);
    if (!index) return false;
    const bool found = (options & kContinuation) ? continueAt(index->data, q, entry, state) : scan(index, q, entry, state);
    if (!found) continuation_ = 0;
    return found;
}

bool KeyLookup::continueAt(const std::string& data, const Query& q, audio::TAudioSeg& entry,
                           LookupState& state) {
    std::size_t pos = std::min(continuation_, data.size());  // a file shortened meanwhile ends the walk
    const std::size_t at = pos;
    auto next = decodeEntry(data, pos);
    // The walk stops at the first entry that sorts after the key; charset and speaker are not
    // checked here.
    if (!next || compareEntry(*next, next->key, q.key, q.options, q.charset) > 0) return false;
    entry = std::move(*next);
    continuation_ = pos;
    // The count goes on from the previous state: a match at entry 4 (count 5) followed by one
    // continuation gives 6.
    ++state.entryCount;  // one further entry of the same file
    state.entryOffset = static_cast<std::uint32_t>(at);
    return true;
}

bool KeyLookup::scan(std::shared_ptr<const ParsedIndex> index, const Query& q, audio::TAudioSeg& entry,
                     LookupState& state) {
    // An exact look-up stays in the chosen file. A lower-bound look-up that finds nothing moves on
    // to each next available index byte until the list runs out or a file cannot be read.
    if (!(q.options & kLowerBound)) return findExact(*index, q, entry, state);
    for (;;) {
        if (findLowerBound(*index, q, entry, state)) return true;
        const auto next = nextAvailable(current_);
        if (!next) return false;
        current_ = *next;
        state.indexByte = *next;
        index = readIndex(*next);
        if (!index) return false;
    }
}

void KeyLookup::take(const ParsedIndex& index, std::uint32_t number, audio::TAudioSeg& entry, LookupState& state) {
    const ParsedIndex::Entry& found = index.entries[number];
    entry = found.seg;
    continuation_ = found.end;
    // Entries are numbered from 0 and the count includes the match, so entry 0 gives a count of 1.
    state.entryCount = number + 1;
    state.entryOffset = found.offset;
}

// A scan from the start would stop at an entry that cannot be read; so does the look-up.
void KeyLookup::failAtUnreadableEntry(const ParsedIndex& index) {
    // This runs only after no candidate qualified, so a match found before an unreadable entry
    // still succeeds while a miss raises the stored error.
    if (index.error) throw NerqError(*index.error);
}

bool KeyLookup::findExact(const ParsedIndex& index, const Query& q, audio::TAudioSeg& entry, LookupState& state) {
    // letters_ is refilled on each call and reused to spare an allocation. Groups hold numbers in
    // file order, so the first qualifying candidate is the earliest in the file.
    const auto& groups = (q.options & kAccentTolerant) ? index.byTolerantBase : index.byBase;
    baseLetters(q.key, q.charset, letters_);
    for (const std::uint32_t number : groups.find(letters_)) {
        if (!qualifies(index.entries[number].seg, q)) continue;
        take(index, number, entry, state);
        return true;
    }
    failAtUnreadableEntry(index);
    return false;
}

bool KeyLookup::findLowerBound(const ParsedIndex& index, const Query& q, audio::TAudioSeg& entry, LookupState& state) {
    // The first entry in file order that does not sort before the key wins.
    for (std::uint32_t number = 0; number < index.entries.size(); ++number) {
        if (!qualifies(index.entries[number].seg, q)) continue;
        take(index, number, entry, state);
        return true;
    }
    failAtUnreadableEntry(index);
    return false;
}

bool KeyLookup::qualifies(const audio::TAudioSeg& candidate, const Query& q) const {
    const bool lowerBound = (q.options & kLowerBound) != 0;
    if (!lowerBound && candidate.charset != q.charset) return false;
    if (q.speaker != kAnySpeaker && candidate.speaker != q.speaker) return false;
    // Identical bytes in the same character set are equal on every level: the common exact
    // look-up needs no collation.
    if (!lowerBound && !(q.options & kAccentTolerant) && candidate.key == q.key) return true;
    // The stored key itself unless the look-up is accent-tolerant: no copy per candidate.
    const int order = (q.options & kAccentTolerant)
                          ? compareEntry(candidate, accentTolerantKey(candidate.key), q.key, q.options, q.charset)
                          : compareEntry(candidate, candidate.key, q.key, q.options, q.charset);
    return lowerBound ? order >= 0 : order == 0;
}

}  // namespace nerq::speech
