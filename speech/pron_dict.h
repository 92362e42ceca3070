#pragma once
// TPronDict: an opened talking dictionary, its published properties and the look-up of entries
// by key. No dictionary file is held open; each look-up reads one index file whole.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "speech/dictionary_properties.h"
#include "speech/lookup.h"
#include "speech/property_file.h"

namespace nerq::speech {

namespace aix_version {
inline constexpr int kNone = 0;           // no dictionary named
inline constexpr int kNameTooShort = -2;  // fewer than 7 characters
inline constexpr int kUnreadable = -1;    // no index file longer than two bytes could be read
inline constexpr int kVersion1 = 1;
inline constexpr int kVersion2 = 2;
}  // namespace aix_version

class TPronDict {
public:
    // Opens the dictionary whose index files the name matches: "DIR/WBNAME??.AIX" or any name
    // whose last six characters stand for "??.AIX" ("DIR/WBNAME3F.AIX"). An empty name closes.
    void setFileName(const std::string& value);

    const std::string& fileName() const { return fileName_; }
    const std::string& aixPath() const { return aixPath_; }  // ends in '/'
    const std::string& rsoPath() const { return rsoPath_; }  // ends in '/'
    const std::string& wbName() const { return wbName_; }
    std::string wbLinkName() const { return {}; }
    int aixVersion() const { return aixVersion_; }
    std::uint8_t ipaPrefixSize() const { return ipaPrefixSize_; }
    std::string propertyFileName() const;
    const TSpeakerOrder& speakerOrder() const { return speakerOrder_; }
    const std::vector<std::string>& speakers() const { return texts_.speakers; }
    // The picture of the speaker with that character code, "0" to "z"; empty for others.
    std::string speakerPicture(char code) const;
    const std::string& predef() const { return texts_.predef; }
    const std::string& feedback() const { return texts_.feedback; }
    const std::string& secondFeedback() const { return texts_.e; }

    // Single values of the property file, which is opened anew for each call.
    PropertyFile propertyFile() const { return PropertyFile(propertyFileName()); }

    bool lookup(const char* key, audio::TAudioSeg& entry, LookupState& state, unsigned options,
                std::uint8_t speaker, int charset) {
        return lookup_.lookup(key, entry, state, options, speaker, charset);
    }
    const KeyLookup& keyLookup() const { return lookup_; }

    // The index file of an available index byte.
    std::string indexPath(std::uint8_t indexByte) const;

private:
    void close();
    void findIndexFiles();
    int findVersion() const;

    std::string fileName_;
    std::string aixPath_;
    std::string rsoPath_;
    std::string wbName_;
    int aixVersion_ = aix_version::kNone;
    std::uint8_t ipaPrefixSize_ = 0;
    TSpeakerOrder speakerOrder_;
    DictionaryTexts texts_;
    std::map<std::uint8_t, std::string> indexFiles_;  // the files found, by index byte
    KeyLookup lookup_;
};

}  // namespace nerq::speech
