#pragma once
// The library behind the nine exports: process-wide state and the logic of each call, with
// strings in and out. The C boundary (buffers, guards) lives in lingtor_exports.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "lang/engines/language_engines.h"

namespace nerq::api {

class Library {
public:
    static Library& instance();
    Library();  // with the course's engines

    // Registration by the engines' units (and by tests with fakes). Resets a loaded engine.
    void setTranscriptionFactory(TranscriptionFactory factory);
    void setNameFactory(NameFactory factory);

    std::string russIpa(std::string_view text, std::string_view options);
    // The phonetic code string the transcription exports render (syllabic marks kept); for the
    // command line, which shows it and renders it as Unicode IPA.
    std::string phoneticCode(std::string_view text);
    std::string adaptIpa(std::string_view code, std::int32_t kind);
    std::string russAvanesov(std::string_view text, std::string_view options);
    std::string russPtModify(std::string_view code, std::string_view options, std::int32_t flags);
    // Returns the look-up result; `name` is cut to its first 139 characters and may be replaced.
    std::int32_t sectionNames(bool noLookup, std::string& name);
    std::string nameParts();
    std::string nameText(std::string_view name, std::string_view options);

    void setDictionaryDir(std::string dir) { dictionaryDir_ = std::move(dir); }
    const std::string& dictionaryDir() const { return dictionaryDir_; }

private:
    TranscriptionEngine* transcription();
    NameEngine* names();  // loaded or refreshed; may raise NerqError

    TranscriptionFactory transcriptionFactory_;
    NameFactory nameFactory_;
    std::unique_ptr<TranscriptionEngine> transcription_;
    bool transcriptionLoaded_ = false;
    std::unique_ptr<NameEngine> names_;
    std::string namesDir_;  // where the names files were found; empty until they loaded
    std::string dictionaryDir_;  // kept for the caller; all data is found through the course
};

}  // namespace nerq::api
