/*
 * Drives the Library singleton with fake engines whose outputs spell out each call, so every
 * expected string shows which renderer a public method chose and with which flags. SetUp points
 * NERQ_REGISTRY_DIR at a scratch folder and installs factories for FakeTranscription and
 * FakeNames. TearDown puts the default factories back, because Library::instance() is shared by
 * every test in the process. The tests cover option letters, kind bits, name look-up and joining,
 * errors passed up from the names engine, and the dictionary folder setter.
 */
#include "lang/api/default_engines.h"
#include "lang/api/library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/text/nerq_error.h"

namespace nerq::api {
namespace {

// Records how the library calls the renderers; each rendering names its arguments.
class FakeTranscription : public TranscriptionEngine {
public:
    // toCode appends byte 0xA4, so the expected strings show which renderings keep it and which
    // have it stripped first.
    std::string toCode(std::string_view text) override { return "code(" + std::string(text) + ")\xA4"; }
    std::string ipa(std::string_view code, bool plain) override {
        return "ipa(" + std::string(code) + (plain ? ",plain)" : ",rich)");
    }
    std::string school(std::string_view code, bool rich, bool tab) override {
        return "school(" + std::string(code) + (rich ? ",rich" : ",plain") + (tab ? ",tab)" : ")");
    }
    std::string colourMarkers(std::string_view code, bool asBackground) override {
        return "colours(" + std::string(code) + (asBackground ? ",on)" : ",off)");
    }
};

// Only "ivan" is known: it is rewritten to "Ivan" with result 1, and any other name returns -1
// unchanged. A broken instance throws from refresh, as a missing names file does.
class FakeNames : public NameEngine {
public:
    explicit FakeNames(bool broken) : broken_(broken) {}
    void refresh(const std::string&) override {
        if (broken_) throw NerqError("readfile: NAME.DAT not found");
    }
    std::int32_t lookup(std::string& name) override {
        if (name != "ivan") return -1;
        name = "Ivan";
        return 1;
    }
    std::vector<std::string> nameParts() override { return {"Iwan", "Iwanowitsch"}; }
    std::string nameText(std::string_view name, std::string_view) override { return "about " + std::string(name); }

private:
    bool broken_;
};

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto dir = std::filesystem::temp_directory_path() / "nerq-library-test";
        std::filesystem::create_directories(dir);
        setenv("NERQ_REGISTRY_DIR", dir.c_str(), 1);
        library.setTranscriptionFactory([](const std::string&) { return std::make_unique<FakeTranscription>(); });
        // The lambda captures this, so brokenNames is read when the factory is called, not when it
        // is installed.
        library.setNameFactory([this] { return std::make_unique<FakeNames>(brokenNames); });
    }
    void TearDown() override {
        // Restores the real engines so later tests sharing the singleton do not get these fakes.
        library.setTranscriptionFactory(defaultTranscriptionFactory());
        library.setNameFactory(defaultNameFactory());
    }

    Library& library = Library::instance();
    bool brokenNames = false;
};

TEST_F(LibraryTest, TranscriptionExportsPickTheirRendering) {
    EXPECT_EQ(library.russIpa("dom", "N"), "");
    // russIpa strips the trailing 0xA4 that toCode adds before calling ipa with plain = true,
    // whereas russAvanesov below passes the code through as is.
    EXPECT_EQ(library.russIpa("dom", ""), "ipa(code(dom),plain)");  // syllabic marks removed
    // Options starting with "A" select rich school text, any other letter plain; both pass tab =
    // true.
    EXPECT_EQ(library.russAvanesov("dom", "A"), "school(code(dom)\xA4,rich,tab)");
    EXPECT_EQ(library.russAvanesov("dom", "x"), "school(code(dom)\xA4,plain,tab)");
}

TEST_F(LibraryTest, AdaptIpaSplitsKindIntoTabFlagAndRendering) {
    struct Case {
        std::int32_t kind;
        std::string expected;
    } const cases[] = {
        {0, "ipa(c,plain)"},
        {1, "c"},
        {2, "school(c,plain)"},
        {3, "school(c,rich)"},
        {10, "school(c,plain,tab)"},
        {11, "school(c,rich,tab)"},
        {8, "ipa(c,plain)"},
    };
    // Bit 8 of kind is the tab flag and kind & 7 the rendering. 10 is 8 + 2, so plain school with
    // tabs; 8 is 8 + 0, and IPA ignores the tab flag. Kind 1 returns the code itself.
    for (const Case& c : cases) EXPECT_EQ(library.adaptIpa("c", c.kind), c.expected) << c.kind;
    // Kind 1 turns 0x91 into an apostrophe and drops 0xA4, as the header documents.
    EXPECT_EQ(library.adaptIpa("a\x91" "b\xA4", 1), "a'b");
}

TEST_F(LibraryTest, PtModifyOptions) {
    struct Case {
        std::string options;
        std::int32_t flags;
        std::string expected;
    } const cases[] = {
        {"A", 0, "{\\f15\\cchs204 school(c,plain)}"},
        {"A ", 1, "{\\f15\\cchs204 school(c,plain,tab)}"},
        {"AW", 0x100, "{\\f15\\cchs204 school(c,plain)}"},  // only the low byte is the tab flag
        {"AN", 1, "{\\f15\\cchs204 school(c,rich,tab)}"},
        {"AQ", 1, "{\\f15\\cchs204 }"},
        {"I", 1, "{\\f3 ipa(c,plain)}"},
        {"I ", 0, "{\\f3 ipa(c,rich)}"},
        {"IN", 1, "{\\f3 colours(c,on)}"},
        {"IN", 0, "{\\f3 colours(c,off)}"},
        {"X", 0, "unbekannte Option Xbei PTV"},
        {"", 0, "unbekannte Option bei PTV"},
    };
    // For "A" the low byte of flags is the tab flag; for "I" nonzero flags mean plain IPA. "AQ"
    // renders nothing inside its wrapper, and any other first letter, even none, is spliced into
    // the German error text.
    for (const Case& c : cases) EXPECT_EQ(library.russPtModify("c", c.options, c.flags), c.expected) << c.options;
}

TEST_F(LibraryTest, SectionNamesLooksUpUnlessToldNot) {
    std::string name = "ivan";
    // With noLookup the result is 0 and the name is left alone.
    EXPECT_EQ(library.sectionNames(true, name), 0);
    EXPECT_EQ(name, "ivan");
    EXPECT_EQ(library.sectionNames(false, name), 1);
    EXPECT_EQ(name, "Ivan");
    std::string unknown = "Petr";
    EXPECT_EQ(library.sectionNames(false, unknown), -1);
    EXPECT_EQ(unknown, "Petr");
    std::string longName(500, 'x');
    // Even a name that is not looked up is cut to 139 characters.
    library.sectionNames(true, longName);
    EXPECT_EQ(longName.size(), 139u);
}

TEST_F(LibraryTest, NamePartsEndWithAnEmptyLine) {
    // Parts are joined with CR LF, each line ended, plus one empty line.
    EXPECT_EQ(library.nameParts(), "Iwan\r\nIwanowitsch\r\n\r\n");
}

TEST_F(LibraryTest, MissingNamesFileRaisesToTheExport) {
    brokenNames = true;
    library.setNameFactory([] { return std::make_unique<FakeNames>(true); });
    EXPECT_THROW(library.nameText("Ivan", ""), NerqError);
    std::string name = "Ivan";
    // refresh runs even with noLookup, so this path throws too; only the C exports turn the
    // NerqError into a message.
    EXPECT_THROW(library.sectionNames(true, name), NerqError);
}

TEST_F(LibraryTest, SetDictionaryDirOnlyStoresTheValue) {
    library.setDictionaryDir("/somewhere");
    EXPECT_EQ(library.dictionaryDir(), "/somewhere");
    // Storing a dictionary folder leaves transcription unchanged.
    EXPECT_EQ(library.russIpa("dom", ""), "ipa(code(dom),plain)");
}

}  // namespace
}  // namespace nerq::api
