#pragma once
// The object at "/" of a conversation: org.nerq.dde.Conversation1 calling the handlers.
#include <QString>
#include <functional>
#include <memory>

#include "platform/dde/conversation_server.h"
#include "platform/dde/served_object.h"

namespace nerq::dde {

// Told on the owner's thread, before the handler runs, who takes part in the conversation:
// the unique bus name of each caller of Execute, Poke or Request, and of each caller of
// Disconnect, so that the server can close the conversation for a client that vanishes.
struct ConversationCallers {
    std::function<void(const QString& caller)> joined;
    std::function<void(const QString& caller)> left;
};

// The handlers and callers must outlive the object.
std::unique_ptr<ServedObject> makeConversationObject(const ConversationHandlers& handlers,
                                                     const ConversationCallers& callers);

}  // namespace nerq::dde
