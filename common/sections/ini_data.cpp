/*
 * Loads a whole section file into memory and answers look-ups on it. load() runs SectionFileReader
 * over the file: a first section named by SectionDefaults::kSectionName feeds defaults_, and every
 * other section becomes a SectionBlock, completed with the defaults and a stem line, that index_
 * takes in one batch. Every name look-up goes through lookup(), which asks cache_ before index_
 * and also caches names that are not found. nearLookup collects matches at the first comparison
 * level from index_. A load that fails clears everything and passes the error on.
 */
#include "common/sections/ini_data.h"

#include <algorithm>
#include <cstring>

#include "common/sections/notice.h"
#include "common/sections/section_file_reader.h"
#include "common/sections/section_limits.h"
#include "common/stream/fstream.h"
#include "common/text/nerq_error.h"

namespace nerq::sections {
namespace {

// A body that is empty or begins with "-" is not a real entry, so near look-ups pass it over.
bool isRealEntry(std::string_view body) { return !body.empty() && body[0] != '-'; }

}  // namespace

TIniData::TIniData(unsigned compareOptions) : index_(compareOptions), cache_(compareOptions) {}

void TIniData::open(const std::string& fileName) {
    // The same name does not reload even when the file has changed; refresh() handles that.
    if (fileName == fileName_) return;
    fileName_ = fileName;
    load();
}

bool TIniData::refresh() {
    // load() can raise here as open does; after a failed load the recorded time is kNoFileTime, so
    // the result is false.
    if (stream::fileTime(fileName_) != fileTime_) load();
    // Any existing file counts: packed times of 2044 and later are negative numbers.
    return fileTime_ != stream::kNoFileTime;
}

void TIniData::verify() const {
    if (index_.size() == 0) showNotice(fileName_ + " not loaded");
}

void TIniData::clear() {
    index_.clear();
    cache_.clear();
    defaults_.clear();
    nearNames_.clear();
    fileTime_ = stream::kNoFileTime;
}

void TIniData::load() {
    // Clearing first means a failed open leaves no trace of the previous file, with its time reset
    // so refresh tries again.
    clear();
    stream::TFStream in(kReadBufferSize, fileName_);
    if (!in.openRead()) throw NerqError("readfile: " + fileName_ + " not found");
    // The time is taken at open but stored only after every section has been read.
    const std::int32_t time = stream::fileTime(fileName_);
    try {
        SectionFileReader reader(in, fileName_);
        SectionText section;
        std::vector<std::unique_ptr<SectionBlock>> blocks;
        for (bool first = true; reader.next(section); first = false) {
            // Only the very first section can hold defaults; a later section of that name is kept
            // as an ordinary one.
            if (first && section.header == SectionDefaults::kSectionName)
                defaults_.collect(section.body);
            else
                blocks.push_back(completedBlock(section));
        }
        index_.insertAll(std::move(blocks));
    } catch (...) {
        clear();
        throw;
    }
    fileTime_ = time;
}

std::unique_ptr<SectionBlock> TIniData::completedBlock(SectionText& section) const {
    defaults_.addTo(section.body, section.header.size(), fileName_);
    if (section.stemLength > 0) {
        // Example: the header "[Ив|ан]" has a stem length of 2 and gets the line "~=2\r". The
        // check counts header, separator, body and stem line together against the section limit.
        const std::string stemLine = "~=" + std::to_string(section.stemLength) + '\r';
        if (section.header.size() + 1 + section.body.size() + stemLine.size() > kMaxSectionBytes)
            raiseSectionOverflow(fileName_);
        section.body += stemLine;
    }
    return std::make_unique<SectionBlock>(section.header, section.body);
}

const CacheEntry& TIniData::lookup(std::string_view name) {
    if (const CacheEntry* hit = cache_.find(name)) return *hit;
    ++indexSearches_;
    if (const SectionBlock* block = index_.findExact(name))
        return cache_.insert(
            CacheEntry{createSection(std::string(block->header()), std::string(block->body())), false});
    // A missing name is cached with the body "-\r" and flagged as missing, so asking again does
    // not search the index.
    return cache_.insert(CacheEntry{createSection(std::string(name), "-\r"), true});
}

std::shared_ptr<const TSection> TIniData::findSection(std::string_view name) {
    const CacheEntry& entry = lookup(name);
    return entry.missing ? nullptr : entry.section;
}

std::string TIniData::value(std::string_view section, std::string_view key, std::string_view defaultValue) {
    const CacheEntry& entry = lookup(section);
    if (entry.missing) return std::string(defaultValue);
    // Without a line "+" the question has no answer: the default.
    if (key == "_") return entry.section->plusLine() != 0 ? "+" : std::string(defaultValue);
    return std::string(entry.section->value(key).value_or(defaultValue));
}

std::int32_t TIniData::getValue(std::string_view section, std::string_view key, std::int32_t capacity,
                                char* dest, std::string_view defaultValue) {
    // Without room for the terminating zero, nothing at all can be written to dest.
    if (capacity <= 0) throw NerqError("TIniData.GetValue: buffer overflow");
    const std::string text = value(section, key, defaultValue);
    // Example: "abcdef" with capacity 4 copies "abc" plus the zero and returns 6, so the caller
    // can see the value was cut.
    const std::size_t copied = std::min(text.size(), std::size_t(capacity) - 1);
    std::memcpy(dest, text.data(), copied);
    dest[copied] = '\0';
    return std::int32_t(text.size());
}

int TIniData::nearLookup(std::string& name, bool exactFirst) {
    // A name is cut to 140 bytes for probing. The caller's name is changed only when something
    // matches.
    const std::string probe = name.substr(0, kMaxLookupName);
    nearNames_.clear();
    if (exactFirst) {
        const auto exact = findSection(probe);
        if (exact && isRealEntry(exact->body())) {
            name = exact->header();
            nearNames_.push_back(name);
            return 0;
        }
    }
    for (const SectionBlock* block : index_.levelOneMatches(probe))
        if (isRealEntry(block->body())) nearNames_.emplace_back(block->header());
    if (nearNames_.empty()) return -1;
    // Headers beginning with "-" lose to any other header. When all of them begin with "-", the
    // first collected one is taken.
    const auto chosen = std::find_if(nearNames_.begin(), nearNames_.end(),
                                     [](const std::string& header) { return !header.starts_with('-'); });
    name = chosen != nearNames_.end() ? *chosen : nearNames_.front();
    return int(nearNames_.size());
}

std::string TIniData::sectionAfter(std::string_view name) {
    const SectionBlock* block = index_.after(name);
    return block ? std::string(block->header()) : std::string();
}

std::string TIniData::sectionBefore(std::string_view name) {
    const SectionBlock* block = index_.before(name);
    return block ? std::string(block->header()) : std::string();
}

bool TIniData::top() { throw NerqError("TIniData.Top not implemented"); }

bool TIniData::nextPosition() { throw NerqError("TIniData.NextPosition not implemented"); }

}  // namespace nerq::sections
