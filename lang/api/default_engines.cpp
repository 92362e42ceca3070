/*
 * Supplies the library's default factories. One builds a CourseTranscription, which turns text
 * into the code string with a Transcriber loaded from the given data folder and leaves every
 * rendering to the transcription module's free functions. The other builds a NamesEngine.
 */
#include "lang/api/default_engines.h"

#include "lang/names/names_engine.h"
#include "lang/transcription/code_renderers.h"
#include "lang/transcription/transcriber.h"

namespace nerq::api {
namespace {

class CourseTranscription : public TranscriptionEngine {
public:
    explicit CourseTranscription(const std::string& dataDir) : transcriber_(dataDir) {}

    std::string toCode(std::string_view text) override { return transcriber_.toCode(text); }
    std::string ipa(std::string_view code, bool plain) override { return transcription::toIpa(code, plain); }
    std::string school(std::string_view code, bool rich, bool tab) override {
        // rich selects SchoolMode::Rich and otherwise Plain; tab is passed through unchanged.
        return transcription::toSchool(code, rich ? transcription::SchoolMode::Rich : transcription::SchoolMode::Plain,
                                       tab);
    }
    std::string colourMarkers(std::string_view code, bool asBackground) override {
        return transcription::colourMarkers(code, asBackground);
    }

private:
    transcription::Transcriber transcriber_;
};

}  // namespace

TranscriptionFactory defaultTranscriptionFactory() {
    // The data folder is an argument of the factory, so Library decides when the folder is looked
    // up.
    return [](const std::string& dataDir) { return std::make_unique<CourseTranscription>(dataDir); };
}

NameFactory defaultNameFactory() {
    return [] { return std::make_unique<names::NamesEngine>(); };
}

}  // namespace nerq::api
