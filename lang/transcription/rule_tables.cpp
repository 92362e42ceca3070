/*
 * Builds the four rule tables of a course from files in dataDir, each located by findCourseFile
 * and read as lines.
 */
#include "lang/transcription/rule_tables.h"

#include <optional>
#include <vector>

#include "common/env/course_file.h"
#include "common/env/message_box.h"
#include "lang/transcription/rule_file.h"

namespace nerq::transcription {
namespace {

// Reports a file that cannot be read as its path plus " nicht gef." and still hands back nullopt,
// so the caller decides what an absent file means.
std::optional<std::vector<std::string>> readReported(const std::string& dataDir, const char* name) {
    const std::string path = env::findCourseFile(dataDir, name);
    auto lines = readRuleFileLines(path);
    if (!lines) env::messageBox(path + " nicht gef.");
    return lines;
}

std::vector<std::string> orEmpty(std::optional<std::vector<std::string>> lines) {
    return lines ? std::move(*lines) : std::vector<std::string>();
}

}  // namespace

RuleTables loadRuleTables(const std::string& dataDir) {
    RuleTables tables;
    if (dataDir.empty()) return tables;
    tables.proclitics.load(orEmpty(readReported(dataDir, "ProKlit.txt")));
    tables.enclitics.load(orEmpty(readReported(dataDir, "Enklit.txt")));
    tables.schwaWords.load(orEmpty(readReported(dataDir, "EAsSchwa.txt")));
    const auto patterns = readReported(dataDir, "RuPtPat.txt");
    // The companion is read without a report, and its absence reaches load as nullopt.
    const auto companion = readRuleFileLines(env::findCourseFile(dataDir, "RuPtPatC.txt"));
    tables.patterns.load(orEmpty(patterns), companion);
    return tables;
}

}  // namespace nerq::transcription
