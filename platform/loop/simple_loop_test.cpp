/*
 * Runs the shared EventLoopBehaviour tests against SimpleLoop.
 */
#include "platform/loop/simple_loop.h"

#include "platform/loop/event_loop_behaviour.h"

namespace nerq::loop::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(Simple, EventLoopBehaviour, SimpleLoop);

}  // namespace nerq::loop::testing
