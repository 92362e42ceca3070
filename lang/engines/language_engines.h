#pragma once
// What the library's exports call into: the transcription and the name information. Each
// engine is made by its own unit and registered with the library; until one is registered the
// exports that need it answer with an empty result.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::api {

class TranscriptionEngine {
public:
    virtual ~TranscriptionEngine() = default;
    // Russian text to the phonetic code string, with every option of the transcription on.
    virtual std::string toCode(std::string_view text) = 0;
    // Renderings of a code string.
    virtual std::string ipa(std::string_view code, bool plain) = 0;
    virtual std::string school(std::string_view code, bool rich, bool tab) = 0;
    // The code string with its colour markers as background-colour control words, or removed.
    virtual std::string colourMarkers(std::string_view code, bool asBackground) = 0;
};

class NameEngine {
public:
    virtual ~NameEngine() = default;
    // Loads the names files from `dataDir`, or reloads those whose time changed. Raises
    // NerqError when the main names files are missing or malformed.
    virtual void refresh(const std::string& dataDir) = 0;
    // Tolerant look-up: 0 for an exact entry, the number of first-level matches, or -1 for none;
    // `name` becomes the stored form of the entry found.
    virtual std::int32_t lookup(std::string& name) = 0;
    virtual std::vector<std::string> nameParts() = 0;
    virtual std::string nameText(std::string_view name, std::string_view options) = 0;
};

// Called once, on the first call that needs the transcription, with the rule folder (empty
// when no course is registered).
using TranscriptionFactory = std::function<std::unique_ptr<TranscriptionEngine>(const std::string& dataDir)>;
using NameFactory = std::function<std::unique_ptr<NameEngine>()>;

}  // namespace nerq::api
