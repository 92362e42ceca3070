#pragma once
// quorel-host serve: the viewer's side towards the programs. It owns a host id, serves a
// conversation ("Quorel_" by default) and prints, one line each, what it receives:
//   execute LINE        each line of an Execute (ShowPg("FILE",...) also shows FILE)
//   poke ITEM DATA      a Poke (the value is kept for Request)
//   request ITEM        a Request
//   disconnect          a client closed its conversation
//   NAME WPARAM LPARAM  a window message, e.g. "QuorelCmd 3 0"
//   page FILE           a page shown; "page missing FILE" when it cannot be found
// QuorelCmd answers as the exercise player expects: 3 shows the last page again (result 1
// when it exists), 2 is acknowledged with 1, 1 ends serve with --exit-on-close. A page that
// asks for the viewer's handle (DDESendHandle("S","T")) gets "[Hnd_<id>]" sent to S, T.
#include <map>
#include <memory>
#include <string>

#include "platform/dde/conversation_server.h"
#include "platform/dde/host_window.h"
#include "tools/quorel-host/options.h"

namespace nerq::quorelhost {

class Viewer {
public:
    explicit Viewer(const Options& options);  // throws NerqError when a name is taken
    dde::HostId id() const { return window_->id(); }

private:
    bool execute(const std::string& batch);
    std::int64_t onMessage(const dde::WindowMessage& message);
    bool showPage(const std::string& named);
    void sendHandleAsked(const std::string& page) const;

    const Options& options_;
    std::string lastPage_;
    std::map<std::string, std::string> items_;
    std::unique_ptr<dde::HostWindow> window_;
    std::unique_ptr<dde::ConversationServer> conversation_;
};

int runServe(const Options& options);

}  // namespace nerq::quorelhost
