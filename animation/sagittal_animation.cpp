/*
 * Turns a script of key positions into frames. The constructor reads the description file, the
 * parameter file it names and the drawing, and attaches the parts that follow the articulation.
 * Each tick works out the script tick from the timer count, reads the next line when it is due,
 * moves the current parameters between start and target, turns the jaw and paints. Calls go
 * constructor, setTarget, loadScript, start, then tick with rising counts.
 */
#include "animation/sagittal_animation.h"

#include <unistd.h>

#include "animation/draw_file.h"
#include "animation/sagittal_parts.h"
#include "common/env/course_file.h"
#include "common/stream/regular_file.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::animation {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // A path without a slash lies in the current folder: "a.ani" gives ".", and "/x/a.ani" gives
    // "/x".
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A description or parameter file that cannot be read is named with its reason: read as empty,
// it would only show up later as a missing entry.
const std::string& readable(const std::string& path, std::string_view what) {
    int error = 0;
    // Only the open is tried here; the descriptor is closed again and TIniList reads the file
    // itself.
    const int fd = stream::openRegularFile(path, error);
    if (fd < 0)
        throw NerqError(text::de("kann " + std::string(what) + " „") + path + text::de("“ nicht öffnen: ") +
                        stream::fileErrorText(error));
    ::close(fd);
    return path;
}

}  // namespace

SagittalAnimation::SagittalAnimation(const std::string& descriptionFile, int mode) : description_(readable(descriptionFile, "Beschreibungsdatei")) {
    const std::string svd = description_.readString("_File_", "SVD", "");
    if (svd.empty()) throw NerqError("[_File_] SVD= fehlt in " + descriptionFile);
    const std::string folder = folderOf(descriptionFile);
    parameters_ = std::make_unique<TIniList>(readable(env::findCourseFile(folder, svd), "Parameterdatei"));
    // An empty or missing drawing entry leaves the drawing empty rather than raising an error.
    const std::string drawing = parameters_->readString("neutral", mode == 1 ? "SSL" : "SAS", "");
    if (!drawing.empty()) readDrawingFile(root_.children, env::findCourseFile(folder, drawing));
    jaw_ = attachArticulation(root_, current_);
}

void SagittalAnimation::setTarget(FrameCanvas* canvas, int width, int height) {
    // The check comes before any change, so a refused size leaves both the scale and the canvas as
    // they were.
    if (width < 1 || height < 1 || width > kMaxFrameSide || height > kMaxFrameSide)
        throw NerqError(text::de("Ungültige Größe der Animationsfläche: ") + std::to_string(width) + " x " + std::to_string(height) +
                        text::de(" (erlaubt: 1 bis ") + std::to_string(kMaxFrameSide) + ")");
    root_.children.setScale(width, root_.children.extent.x);
    canvas_ = canvas;
    if (canvas_) canvas_->setSize(width, height);
}

void SagittalAnimation::loadScript(const std::string& section) {
    script_ = parseScript(description_.sectionLines(section), section);
    cursor_ = 0;
}

void SagittalAnimation::start() {
    const std::string first = script_.empty() ? "" : script_.front().section;
    start_ = target_ = current_ = readArticulation(*parameters_, first);
    cursor_ = 0;
    tickOrigin_ = tick_ = timeBase_ = nextLineTick_ = 0;
    inTransition_ = false;
}

bool SagittalAnimation::tick(std::uint32_t counter) {
    tick_ = static_cast<std::int64_t>(counter) - tickOrigin_;
    // A line is read only once the current transition has finished and its hold has passed; a
    // failed read ends the script.
    if (!inTransition_ && tick_ >= nextLineTick_ && !readNextLine()) return false;
    advanceTransition();
    if (jaw_) jaw_->setRotation(kJawCentre, current_.jawAngle);
    paint();
    return true;
}

bool SagittalAnimation::readNextLine() {
    if (cursor_ >= script_.size()) return false;
    const ScriptLine& line = script_[cursor_++];
    switch (line.kind) {
    case ScriptLine::Kind::Loop:
        // The script clock restarts: with the timer at 12 and the origin at 0, the origin becomes
        // 12, so that count is script tick 0 and the first line begins at once.
        tickOrigin_ += tick_;
        tick_ = timeBase_ = 0;
        cursor_ = 0;
        return beginKeyPosition(script_[cursor_++]);
    case ScriptLine::Kind::Speak:
        if (speak_) speak_(line.text);
        // A speech line takes no tick: the next line begins in the same tick, and a speech line at
        // the end ends the script.
        return cursor_ < script_.size() && beginKeyPosition(script_[cursor_++]);
    default: return beginKeyPosition(line);
    }
}

bool SagittalAnimation::beginKeyPosition(const ScriptLine& line) {
    start_ = target_;
    target_ = readArticulation(*parameters_, line.section);
    if (tick_ == 0 && line.transitionTicks == 0) start_ = target_;
    // The due time counts from timeBase_, the tick at which the previous line was due, not from
    // the tick that read this one: timeBase_ 2, transition 4 and hold 10 give 16.
    nextLineTick_ = line.holdTicks + timeBase_ + line.transitionTicks;
    transitionTicks_ = line.transitionTicks;
    inTransition_ = true;
    return true;
}

void SagittalAnimation::advanceTransition() {
    if (!inTransition_) return;
    const std::int64_t d = tick_ - timeBase_;
    if (d >= transitionTicks_) {
        // A transition of 0 ticks shows its target at once rather than one tick late.
        current_ = target_;
        inTransition_ = false;
        // Taking the due tick rather than tick_ keeps skipped ticks from shifting the rest of the
        // script.
        timeBase_ = nextLineTick_;
    } else if (d <= 0) {
        current_ = start_;
    } else {
        // With ST going from 50 to 100 over 4 ticks, d = 1 gives 62.
        current_ = interpolate(start_, target_, static_cast<int>(d), transitionTicks_);
    }
}

void SagittalAnimation::paint() {
    if (!canvas_) return;
    try {
        Painter& painter = canvas_->beginFrame(kBackground);
        root_.draw(painter);
        canvas_->endFrame();
    } catch (...) {
        // A frame that cannot be painted is left out; the next tick tries again.
    }
}

}  // namespace nerq::animation
