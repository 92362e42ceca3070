#pragma once
// The server side of a conversation: service and topic served on the session bus as
// org.nerq.dde.S.T (see org.nerq.dde.Conversation1.xml). Handlers run on the thread that
// created the server (the main thread), one call after the other, and get the bytes exactly as
// sent. A handler that throws makes the caller get an error; the program goes on.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace nerq::dde {

struct ConversationHandlers {
    // A batch of lines; true when accepted.
    std::function<bool(const std::string& batch)> execute;
    // Data for an item (the item's name as sent, UTF-8); true when accepted.
    std::function<bool(const std::string& item, const std::string& data)> poke;
    // The item's present value, nullopt for an item the conversation does not know.
    std::function<std::optional<std::string>(const std::string& item)> request;
    // The caller closes its conversation; also run, once, for a client that called Execute,
    // Poke or Request and then left the bus without Disconnect (its program ended or crashed).
    std::function<void()> disconnect;
};

class ConversationServer {
public:
    // Takes the conversation's name on a connection of its own. Throws NerqError with a German
    // text when the bus cannot be reached or another program already serves the name.
    ConversationServer(const std::string& service, const std::string& topic,
                       ConversationHandlers handlers);
    ~ConversationServer();
    ConversationServer(const ConversationServer&) = delete;
    ConversationServer& operator=(const ConversationServer&) = delete;

    const std::string& busName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nerq::dde
