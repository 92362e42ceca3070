/*
 * Checks that a known file yields the ten version lines after whatever the list already held. It
 * also checks that every deliverable is found by its base name whatever its folder, suffix or
 * case, and that other names, near misses included, add nothing.
 */
#include "common/env/version_info.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/env/version_data.h"

namespace nerq::env {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(FileVersionStrings, GivesTheTenNamesInOrderInCp1252) {
    // The leading "kept" entry shows that the call appends instead of replacing the list.
    std::vector<std::string> list = {"kept"};
    fileVersionStrings("/usr/bin/testara", list);
    const std::string version(kProjectVersion);
    EXPECT_THAT(list, ElementsAre("kept", "CompanyName=Nerq", "FileDescription=\xDC" "bungsprogramm",
                                  "FileVersion=" + version, "InternalName=Testara",
                                  "LegalCopyright=\xA9 Nerq", "LegalTrademarks=",
                                  "OriginalFilename=testara", "ProductName=Testara",
                                  "ProductVersion=" + version,
                                  "Comments=Teil des Russischkurses f\xFCr Deutschsprachige"));
}

TEST(FileVersionStrings, FindsEveryDeliverableByItsBaseNameIgnoringCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/vokara", "InternalName=Vokara"},
        {"VOKARA.EXE", "InternalName=Vokara"},
        {R"(C:\Quorel\Kurvis.exe)", "InternalName=Kurvis"},
        {"/usr/lib/liblingtor.so.0", "InternalName=Lingtor"},
        {"/usr/bin/lingtor", "InternalName=lingtor"},
        {"klavimo", "InternalName=Klavimo"},
        {"tonprob", "InternalName=Tonprob"},
        {"nerq-reg", "InternalName=nerq-reg"},
        {"Quorel-Host", "InternalName=quorel-host"},
    };
    for (const auto& [file, internalName] : cases) {
        std::vector<std::string> list;
        fileVersionStrings(file, list);
        // ASSERT ends the test on a wrong size, so list[3] is never read out of range.
        ASSERT_EQ(list.size(), 10u) << file;
        EXPECT_EQ(list[3], internalName) << file;
    }
}

TEST(FileVersionStrings, UnknownFilesAddNothing) {
    // "vokaras" and "lingtor-extra" differ from known base names only by extra characters, which
    // shows the match is on the whole base name, not a prefix.
    for (const char* file : {"/usr/bin/bash", "", "/usr/bin/", "vokaras", "lingtor-extra"}) {
        std::vector<std::string> list;
        fileVersionStrings(file, list);
        EXPECT_THAT(list, IsEmpty()) << file;
    }
}

}  // namespace
}  // namespace nerq::env
