#pragma once
// The object at "/" of a conversation: org.nerq.dde.Conversation1 calling the handlers.
#include <memory>

#include "platform/dde/conversation_server.h"
#include "platform/dde/served_object.h"

namespace nerq::dde {

// The handlers must outlive the object.
std::unique_ptr<ServedObject> makeConversationObject(const ConversationHandlers& handlers);

}  // namespace nerq::dde
