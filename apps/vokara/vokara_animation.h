#pragma once
// The engine's "A" commands: the articulation animation, its frames shown in a frameless tool
// window of the requested size. The viewer's "window" is only an id on Linux, so the frames
// cannot be painted into it; the window stands beside the engine's window instead.
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "animation/qt/image_canvas.h"
#include "animation/sagi_lip.h"
#include "speech/engine/engine_ports.h"

namespace nerq::vokara {

// The notification to the viewer's window when an animation has stopped.
inline constexpr std::int64_t kAnimationStoppedCode = 7;

class AnimationWindow : public QWidget {
public:
    AnimationWindow();
    void showFrame(const QImage& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame_;
};

class VokaraAnimation : public speech::engine::AnimationPort {
public:
    using Speak = std::function<void(const std::string& text)>;
    // `stopped` tells the host (code 7); `besides` is the window the frames appear next to.
    VokaraAnimation(loop::EventLoop& loop, std::function<void()> stopped, Speak speak, const QWidget* besides);

    std::string command(char letter, const std::string& text) override;
    void stop() override;
    bool running() const { return control_.running(); }

private:
    std::string start(const std::string& arguments);

    std::function<void()> stopped_;
    Speak speak_;
    const QWidget* besides_;
    AnimationWindow window_;
    animation::ImageCanvas canvas_;
    std::string description_;
    std::string section_;
    std::string storedP_, storedS_;  // kept as the viewer sends them; nothing reads them
    // Last, so that the animation is gone before the canvas and window it paints into.
    animation::AnimationControl control_;
};

}  // namespace nerq::vokara
