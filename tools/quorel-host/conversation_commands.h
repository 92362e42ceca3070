#pragma once
// exec, poke and request: the viewer's calls to a program's conversation.
#include "tools/quorel-host/options.h"

namespace nerq::quorelhost {

int runExec(const Options& options);
int runPoke(const Options& options);
int runRequest(const Options& options);

}  // namespace nerq::quorelhost
