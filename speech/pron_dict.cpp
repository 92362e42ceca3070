#include "speech/pron_dict.h"

#include <algorithm>

#include "speech/dictionary_files.h"
#include "speech/dictionary_format.h"
#include "speech/index_file.h"

namespace nerq::speech {
namespace {

constexpr std::string_view kWildcardSuffix = "??.AIX";
constexpr std::size_t kMinNameLength = kWildcardSuffix.size() + 1;
constexpr std::size_t kVersionBytes = 2;

// Where the folder part of a name ends: just after its last '/', 0 when it has none.
std::size_t nameStart(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

int versionOf(const std::string& data) {
    const unsigned headerSize = static_cast<unsigned char>(data[0]) | static_cast<unsigned>(static_cast<unsigned char>(data[1]) << 8);
    return headerSize == kShortHeaderSize || headerSize == kLongHeaderSize ? aix_version::kVersion2
                                                                           : aix_version::kVersion1;
}

}  // namespace

std::string TPronDict::propertyFileName() const {
    return fileName_.empty() ? std::string() : aixPath_ + wbName_ + ".ini";
}

std::string TPronDict::speakerPicture(char code) const {
    if (code < kFirstPictureChar || code > 'z') return {};
    return texts_.pictures[static_cast<std::size_t>(code - kFirstPictureChar)];
}

std::string TPronDict::indexPath(std::uint8_t indexByte) const {
    // The name as found, whatever the case of its hex digits.
    const auto found = indexFiles_.find(indexByte);
    return found != indexFiles_.end() ? found->second : aixPath_ + indexFileName(wbName_, indexByte);
}

void TPronDict::close() {
    fileName_.clear();
    wbName_.clear();
    texts_.feedback.clear();
    aixVersion_ = aix_version::kNone;
    indexFiles_.clear();
    lookup_.reset({255}, nullptr);
    soundFiles_.clear();
}

void TPronDict::setFileName(const std::string& value) {
    if (value.size() < kMinNameLength) {
        if (value.empty()) close();
        else aixVersion_ = aix_version::kNameTooShort;
        return;
    }
    const std::string name = value.substr(0, value.size() - kWildcardSuffix.size()) + std::string(kWildcardSuffix);
    if (name == fileName_) return;
    fileName_ = name;
    const std::size_t start = nameStart(name);
    aixPath_ = start == 0 ? std::string("./") : name.substr(0, start);
    // All of the name between the folder and "??.AIX", so a shorter name is not cut into the suffix.
    wbName_ = name.substr(start, name.size() - start - kWildcardSuffix.size());
    const PropertyFile properties(propertyFileName());
    rsoPath_ = readRsoPath(properties, aixPath_);
    findIndexFiles();
    // A value outside a byte is taken as the nearest byte rather than wrapped round.
    ipaPrefixSize_ = static_cast<std::uint8_t>(std::clamp(properties.readInteger("File", "IPAPrefix", 0), 0, 255));
    aixVersion_ = findVersion();
    texts_ = readDictionaryTexts(properties);
    speakerOrder_ = readSpeakerOrder(properties, speakerOrder_);
}

void TPronDict::findIndexFiles() {
    indexFiles_.clear();
    std::vector<std::uint8_t> found;
    for (const auto& path : speech::findIndexFiles(aixPath_, wbName_)) {
        const auto byte = static_cast<std::uint8_t>(indexByteOf(path));
        indexFiles_.emplace(byte, path);
        found.push_back(byte);
    }
    lookup_.reset(availableIndexBytes(found), [this](std::uint8_t b) -> std::optional<std::string> {
        if (b == 255) return std::nullopt;  // the terminator stands for no file
        return indexPath(b);
    });
}

int TPronDict::findVersion() const {
    for (const std::uint8_t byte : lookup_.available()) {
        if (byte == 255) break;
        // An unreadable file is passed over like an empty one.
        const auto data = tryReadWholeFile(indexPath(byte));
        if (data && data->size() > kVersionBytes) return versionOf(*data);
    }
    return aix_version::kUnreadable;
}

}  // namespace nerq::speech
