// nerq-jwl: makes the course dictionary's section file from the UTF-8 text its authors write.
#include <iostream>

#include "common/stream/regular_file.h"
#include "common/stream/temporary_sibling.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "tools/common/command_line.h"
#include "tools/common/guarded_main.h"
#include "tools/nerq-jwl/jwl_source.h"

namespace {

constexpr std::string_view kUsage =
    "nerq-jwl QUELLE ZIEL\n"
    "  Liest die Wörterbucheinträge aus QUELLE (UTF-8, \"[Stichwort]\" und Zeilen SCHLÜSSEL=Wert,\n"
    "  Zeilen mit # sind Anmerkungen) und schreibt sie als Sektionsdatei nach ZIEL: CP1251,\n"
    "  deutsche Werte CP1252, sortiert wie das Wörterbuch Namen vergleicht, \"_\" nach je 16 Einträgen.\n";

// The stream library's text for a file error number is CP1252 and is converted here for the
// terminal.
std::string reason(int error) {
    return nerq::text::toDisplayUtf8(nerq::stream::fileErrorText(error), nerq::text::CodePage::Western1252);
}

// Help and version are answered first. Any argument that looks like an option, or a count other
// than two, is a usage error with exit code 2.
int run(const std::vector<std::string>& args) {
    const nerq::tools::ToolInfo tool{"nerq-jwl", kUsage, 2};
    if (const auto done = nerq::tools::answerHelpOrVersion(tool, args)) return *done;
    for (const std::string& arg : args)
        if (nerq::tools::looksLikeOption(arg)) return nerq::tools::usageError(tool, "unbekannte Option " + arg);
    if (args.size() != 2) return nerq::tools::usageError(tool, "QUELLE und ZIEL erwartet");
    int failure = 0;
    const std::optional<std::string> source = nerq::stream::readRegularFile(args[0], failure);
    if (!source) {
        std::cerr << "nerq-jwl: " << args[0] << " nicht lesbar: " << reason(failure) << "\n";
        return 1;
    }
    try {
        // The whole section file is built before the write, so a source that throws never reaches
        // the target.
        const std::string file = nerq::jwl::sectionFile(nerq::jwl::readSource(*source));
        // Returns 0 on success and otherwise an error number for reason().
        failure = nerq::stream::replaceFileContentReason(args[1], file, nerq::stream::userFileMode());
        if (failure != 0) {
            std::cerr << "nerq-jwl: " << args[1] << " nicht geschrieben: " << reason(failure) << "\n";
            return 1;
        }
    } catch (const nerq::NerqError& error) {
        // The messages name lines of the source, so the source path is put in front of them.
        std::cerr << "nerq-jwl: " << args[0] << ": "
                  << nerq::text::toDisplayUtf8(error.what(), nerq::text::CodePage::Western1252) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // runGuarded is given exit code 1, the same code run uses for file and source failures.
    return nerq::tools::runGuarded("nerq-jwl", 1, [&] { return run({argv + 1, argv + argc}); });
}
