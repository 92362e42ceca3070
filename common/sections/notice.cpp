/*
 * Shows the text as an information box with an Ok button and the ownerless caption, through the
 * current message sink.
 */
#include "common/sections/notice.h"

#include "common/env/message_box.h"

namespace nerq::sections {

void showNotice(const std::string& text) {
    env::messageSink().show(env::BoxMessage{env::ownerlessCaption(), text, env::BoxIcon::Information, env::BoxButtons::Ok});
}

}  // namespace nerq::sections
