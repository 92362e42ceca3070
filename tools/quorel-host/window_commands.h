#pragma once
// post, send, listen and wait: window messages by host id.
#include "tools/quorel-host/options.h"

namespace nerq::quorelhost {

int runPost(const Options& options);
int runSend(const Options& options);
int runListen(const Options& options);
int runWait(const Options& options);

}  // namespace nerq::quorelhost
