/*
 * Runs one SagittalAnimation from a timer on the program's loop: each timer event passes its
 * counter to tick, and when the script ends, stop turns the timer off and calls the stopped
 * callback. AnimationControl owns at most one TSagiLip and builds a new one completely before
 * storing it.
 */
#include "animation/sagi_lip.h"

namespace nerq::animation {

TSagiLip::TSagiLip(loop::EventLoop& loop, const std::string& descriptionFile, int mode)
    : animation_(descriptionFile, mode), timer_(loop) {
    timer_.setInterval(kTickMilliseconds);
    timer_.setOnTimer([this](std::uint32_t counter) { onTick(counter); });
}

TSagiLip::~TSagiLip() {
    timer_.setEnabled(false);
    animation_.root().reset();
}

void TSagiLip::setCallbacks(std::function<void()> stopped, SagittalAnimation::Speak speak) {
    stopped_ = std::move(stopped);
    animation_.setSpeak(std::move(speak));
}

void TSagiLip::loadScript(const std::string& section) {
    stop();
    animation_.loadScript(section);
}

void TSagiLip::start() {
    animation_.start();
    timer_.setEnabled(true);
    onTick(0);
}

void TSagiLip::stop() {
    // This check lets the stopped callback run only once, even when stop follows the end of the
    // script.
    if (!timer_.enabled()) return;
    timer_.setEnabled(false);
    if (stopped_) stopped_();
}

void TSagiLip::onTick(std::uint32_t counter) {
    if (!animation_.tick(counter)) stop();
}

void AnimationControl::start(const Request& request, FrameCanvas* canvas, std::function<void()> stopped,
                             SagittalAnimation::Speak speak) {
    stop();
    // The old animation is freed first; if building the next one throws, no animation is left.
    current_.reset();
    auto next = std::make_unique<TSagiLip>(loop_, request.descriptionFile, request.mode);
    next->setTarget(canvas, request.width, request.height);
    next->setCallbacks(std::move(stopped), std::move(speak));
    next->loadScript(request.scriptSection);
    current_ = std::move(next);
    current_->start();
}

void AnimationControl::stop() {
    if (current_) current_->stop();
}

}  // namespace nerq::animation
