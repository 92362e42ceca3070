#include "tools/nerq-dict/dict_commands.h"

#include <iostream>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "speech/dictionary_builder.h"
#include "speech/dictionary_files.h"
#include "speech/entry_list.h"
#include "speech/index_file.h"
#include "speech/key_text.h"
#include "tools/nerq-dict/entry_check.h"

namespace nerq::dict {
namespace {

void printEntry(const audio::TAudioSeg& e) {
    // One TAB-separated line per entry. The byte-sized fields are cast to int so they print as
    // numbers rather than characters, and the two code bytes are printed side by side.
    std::cout << speech::keyToUtf8(e.key, e.charset) << '\t' << int(e.charset) << '\t' << int(e.speaker)
              << '\t' << e.soundFileCode[0] << e.soundFileCode[1] << '\t' << e.start << '\t' << e.stop << '\t'
              << e.sampleRate << '\t' << int(e.format) << '\t' << int(e.soundFlags) << '\n';
}

}  // namespace

std::vector<std::string> expandIndexNames(const std::vector<std::string>& names) {
    std::vector<std::string> files;
    for (const auto& name : names) {
        const auto split = speech::splitIndexFileName(name);
        if (!split) throw NerqError("Kein Name einer Indexdatei (WBNAME??.AIX): " + name);
        if (name.find("??.AIX") == std::string::npos) {
            files.push_back(name);
            continue;
        }
        const auto found = speech::findIndexFiles(split->dir, split->wbName);
        // A pattern that matches no file is an error, not an empty listing.
        if (found.empty()) throw NerqError("Keine Indexdateien gefunden: " + name);
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

int buildCommand(const std::string& wbName, const std::string& outDir, const std::string& source, bool fromFolder) {
    const auto entries = fromFolder ? speech::entriesFromFolder(source) : speech::readEntryList(source);
    const auto built = speech::buildDictionary(wbName, outDir, entries);
    std::cout << built.entryCount << " Einträge in " << built.indexFiles.size()
              << " Indexdateien geschrieben\n";
    return kOk;
}

int listCommand(const std::vector<std::string>& indexNames) {
    for (const auto& file : expandIndexNames(indexNames))
        for (const auto& entry : speech::readIndexFile(file)) printEntry(entry);
    return kOk;
}

int checkCommand(const std::vector<std::string>& indexNames) {
    std::size_t total = 0, problems = 0;
    for (const auto& file : expandIndexNames(indexNames)) {
        std::size_t count = 0;
        for (const auto& line : checkIndexFile(file, count)) {
            std::cout << text::toDisplayUtf8(line, text::CodePage::Western1252) << '\n';
            // Each reported line stands for one faulty entry, so problems counts entries, not
            // files.
            ++problems;
        }
        total += count;
    }
    std::cout << total << " Einträge geprüft, ";
    if (problems == 0) std::cout << "alle in Ordnung\n";
    else std::cout << problems << " fehlerhaft\n";
    return problems == 0 ? kOk : kFailed;
}

}  // namespace nerq::dict
