#include <iostream>

#include "tools/nerq-reg/reg_tool.h"

int main(int argc, char** argv) {
    return nerq::regtool::runRegTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
