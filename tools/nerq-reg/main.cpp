/*
 * Entry point of nerq-reg: answers --help and --version (usage exit code 2), then hands the
 * arguments and standard streams to runRegTool under runGuarded.
 */
#include <iostream>

#include "tools/common/command_line.h"
#include "tools/common/guarded_main.h"
#include "tools/nerq-reg/reg_tool.h"
#include "tools/nerq-reg/reg_tool_args.h"

int main(int argc, char** argv) {
    return nerq::tools::runGuarded("nerq-reg", 1, [&] {
        const std::vector<std::string> args(argv + 1, argv + argc);
        const nerq::tools::ToolInfo tool{"nerq-reg", nerq::regtool::kHelpText, 2};
        if (const auto done = nerq::tools::answerHelpOrVersion(tool, args)) return *done;
        return nerq::regtool::runRegTool(args, std::cout, std::cerr);
    });
}
