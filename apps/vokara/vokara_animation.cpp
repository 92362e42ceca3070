/*
 * Drives the articulation animation from the engine's one-letter commands and shows its frames in
 * a frameless window of its own. command() stores the description path, the section and the P and
 * S texts as they arrive; "!" parses the geometry and starts the AnimationControl with the stored
 * description and section, painting through an ImageCanvas that hands each frame to the
 * AnimationWindow. "*" stops the control. When the control reports its end, the window hides and
 * the stopped callback tells the host. "A" and "C" therefore have to arrive before "!" to affect
 * that start.
 */
#include "apps/vokara/vokara_animation.h"

#include <QPainter>
#include <sstream>

#include "common/env/course_file.h"
#include "common/text/nerq_error.h"

namespace nerq::vokara {

AnimationWindow::AnimationWindow() {
    // Tool, frameless, on top and never focused: together with showing without activation, the
    // frames appear without taking the keyboard from the engine's or viewer's window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle("Vokara Artikulation");
}

void AnimationWindow::showFrame(const QImage& frame) {
    frame_ = frame;
    update();
}

void AnimationWindow::paintEvent(QPaintEvent*) {
    // The frame is drawn unscaled at the top-left corner; start() gives the window exactly the
    // frame's size.
    QPainter(this).drawImage(0, 0, frame_);
}

// canvas_ reaches window_ through this, and window_ is declared before canvas_, so the window
// exists when the canvas is built.
VokaraAnimation::VokaraAnimation(loop::EventLoop& loop, std::function<void()> stopped, Speak speak, const QWidget* besides)
    : stopped_(std::move(stopped)),
      speak_(std::move(speak)),
      besides_(besides),
      canvas_([this](const QImage& frame) { window_.showFrame(frame); }),
      control_(loop) {}

std::string VokaraAnimation::command(char letter, const std::string& text) {
    switch (letter) {
    case 'A': description_ = env::windowsPathToLocal(text); return {};
    case 'C': section_ = text; return {};
    case 'P': storedP_ = text; return {};
    case 'S': storedS_ = text; return {};
    case '*': stop(); return {};
    // The first character of the text is dropped before the numbers are read. Any letter not
    // listed is ignored and, like the others, answers with an empty string, meaning no error.
    case '!': return start(text.substr(1));
    default: return {};
    }
}

// "N" was taken off; then the viewer's window, left, top, right, bottom and the mode, separated
// by blanks or commas.
std::string VokaraAnimation::start(const std::string& arguments) {
    std::string numbers = arguments;
    // Commas become blanks so the stream reads either separator: "5,0,0,320,240,1" gives width 320
    // - 0 = 320, height 240 - 0 = 240 and mode 1.
    for (char& c : numbers)
        if (c == ',') c = ' ';
    std::istringstream in(numbers);
    long long host = 0, left = 0, top = 0, right = 0, bottom = 0, mode = 0;
    // All six numbers must parse, otherwise the error text goes back to the engine and nothing
    // starts.
    if (!(in >> host >> left >> top >> right >> bottom >> mode))
        return "Animation: Start erwartet Fenster, links, oben, rechts, unten und Modus: " + arguments;
    const long long width = right - left, height = bottom - top;
    // The size is checked as long long, before the narrowing to int; a right or bottom edge not
    // beyond left or top gives a size below 1 and is refused.
    if (width < 1 || height < 1 || width > animation::kMaxFrameSide || height > animation::kMaxFrameSide)
        return "Animation: Rechteck " + std::to_string(width) + " x " + std::to_string(height) + " nicht darstellbar";
    try {
        control_.start({description_, section_, static_cast<int>(mode), static_cast<int>(width), static_cast<int>(height)}, &canvas_,
                       [this] {
                           window_.hide();
                           if (stopped_) stopped_();
                       },
                       speak_);
    } catch (const NerqError& error) {
        window_.hide();
        return std::string("Animation: ") + error.what();
    }
    // The window is sized and placed 8 pixels right of the top-right corner of the engine's
    // window.
    window_.setFixedSize(static_cast<int>(width), static_cast<int>(height));
    if (besides_) window_.move(besides_->frameGeometry().topRight() + QPoint(8, 0));
    // Shown only if the control still reports running once start has returned.
    if (control_.running()) window_.show();
    return {};
}

void VokaraAnimation::stop() { control_.stop(); }

}  // namespace nerq::vokara
