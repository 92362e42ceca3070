#pragma once
// TSagiLip: a sagittal animation driven by a 100 ms timer on the program's loop, and the one
// animation a program runs at a time.
#include <functional>
#include <memory>
#include <string>

#include "animation/sagittal_animation.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/mic_timer.h"

namespace nerq::animation {

class TSagiLip {
public:
    static constexpr std::uint32_t kTickMilliseconds = 100;

    TSagiLip(loop::EventLoop& loop, const std::string& descriptionFile, int mode);
    // Stops the timer and removes the translations from the drawing.
    ~TSagiLip();
    TSagiLip(const TSagiLip&) = delete;
    TSagiLip& operator=(const TSagiLip&) = delete;

    void setTarget(FrameCanvas* canvas, int width, int height) { animation_.setTarget(canvas, width, height); }
    void setCallbacks(std::function<void()> stopped, SagittalAnimation::Speak speak);
    // Stops first.
    void loadScript(const std::string& section);
    void start();
    // The stopped callback runs when the animation was running.
    void stop();
    bool running() const { return timer_.enabled(); }

private:
    void onTick(std::uint32_t counter);

    SagittalAnimation animation_;
    loop::TMicTimer timer_;
    std::function<void()> stopped_;
};

// At most one animation: starting one stops and frees the one before.
class AnimationControl {
public:
    struct Request {
        std::string descriptionFile;
        std::string scriptSection;
        int mode = 0;
        int width = 0;
        int height = 0;
    };
    explicit AnimationControl(loop::EventLoop& loop) : loop_(loop) {}

    // Raises the errors of reading the files and of the rectangle; no animation runs then.
    void start(const Request& request, FrameCanvas* canvas, std::function<void()> stopped, SagittalAnimation::Speak speak);
    void stop();
    bool running() const { return current_ && current_->running(); }

private:
    loop::EventLoop& loop_;
    std::unique_ptr<TSagiLip> current_;
};

}  // namespace nerq::animation
