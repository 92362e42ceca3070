#pragma once
// The client side of a conversation: what the viewer does towards a program, and what a
// program does towards the viewer. Every call has a timeout, so a GUI never freezes on a peer
// that does not answer; an absent service gives CallStatus::NoService and a clear text.
//
// The callback forms run `done` on the calling thread's event loop. The ...AndWait forms block
// the calling thread up to the timeout: for command-line tools, never on a thread that itself
// serves the peer being called.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dde/bus.h"
#include "platform/dde/call_result.h"

namespace nerq::dde {

class ConversationClient {
public:
    ConversationClient(std::string service, std::string topic, Bus bus = Bus::session(),
                       std::chrono::milliseconds timeout = kDefaultTimeout);

    const std::string& busName() const { return busName_; }

    void execute(std::string_view batch, Done<bool> done) const;
    void poke(std::string_view item, std::string_view data, Done<bool> done) const;
    void request(std::string_view item, Done<std::string> done) const;
    // `value` is true once the server took note.
    void disconnect(Done<bool> done) const;

    CallResult<bool> executeAndWait(std::string_view batch) const;
    CallResult<bool> pokeAndWait(std::string_view item, std::string_view data) const;
    CallResult<std::string> requestAndWait(std::string_view item) const;
    CallResult<bool> disconnectAndWait() const;

private:
    struct Call;
    Call start(const char* member, std::optional<std::string_view> item,
               std::optional<std::string_view> payload) const;

    std::string busName_;
    std::string peer_;  // the conversation named for failure texts
    Bus bus_;
    std::chrono::milliseconds timeout_;
};

}  // namespace nerq::dde
