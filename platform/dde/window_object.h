#pragma once
// The object that serves org.nerq.Window1 for one window, calling its handler.
#include <memory>

#include "platform/dde/served_object.h"
#include "platform/dde/window_message.h"

namespace nerq::dde {

// The handler must outlive the object.
std::unique_ptr<ServedObject> makeWindowObject(const MessageHandler& handler);

}  // namespace nerq::dde
