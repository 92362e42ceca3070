// nerq-jwl: makes the course dictionary's section file from the UTF-8 text its authors write.
#include <fstream>
#include <iostream>
#include <sstream>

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

int run(const std::vector<std::string>& args) {
    const nerq::tools::ToolInfo tool{"nerq-jwl", kUsage, 2};
    if (const auto done = nerq::tools::answerHelpOrVersion(tool, args)) return *done;
    for (const std::string& arg : args)
        if (nerq::tools::looksLikeOption(arg)) return nerq::tools::usageError(tool, "unbekannte Option " + arg);
    if (args.size() != 2) return nerq::tools::usageError(tool, "QUELLE und ZIEL erwartet");
    std::ifstream in(args[0], std::ios::binary);
    if (!in) {
        std::cerr << "nerq-jwl: " << args[0] << " nicht lesbar\n";
        return 1;
    }
    std::ostringstream source;
    source << in.rdbuf();
    try {
        const std::string file = nerq::jwl::sectionFile(nerq::jwl::readSource(source.str()));
        if (!nerq::stream::replaceFileContent(args[1], file, nerq::stream::userFileMode())) {
            std::cerr << "nerq-jwl: " << args[1] << " nicht geschrieben\n";
            return 1;
        }
    } catch (const nerq::NerqError& error) {
        std::cerr << "nerq-jwl: " << args[0] << ": "
                  << nerq::text::toDisplayUtf8(error.what(), nerq::text::CodePage::Western1252) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return nerq::tools::runGuarded("nerq-jwl", 1, [&] { return run({argv + 1, argv + argc}); });
}
