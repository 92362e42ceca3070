#pragma once
// The articulation of a script, tick by tick: a sagittal drawing whose parts follow the
// articulation parameters, moved from key position to key position as the script says. The
// timer is not here (see TSagiLip): tick() takes the count of 100 ms ticks since the start, so
// ticks missed while the program was busy are skipped, never replayed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "animation/anim_script.h"
#include "animation/articulation.h"
#include "animation/draw_obj.h"
#include "animation/frame_canvas.h"
#include "animation/ini_list.h"

namespace nerq::animation {

// The background of every frame: red 255, green 242, blue 232.
inline constexpr TColor kBackground = 15266559;
// The jaw turns about this point, relative to the jaw group's offset.
inline constexpr TPoint kJawCentre{261, 217};
// Larger rectangles are typing errors; they would only exhaust memory.
inline constexpr int kMaxFrameSide = 4096;

class SagittalAnimation {
public:
    using Speak = std::function<void(const std::string& text)>;

    // Reads the description file, its parameter file and the drawing named there under "SSL"
    // (mode 1) or "SAS" (other modes), and attaches the translations. Raises "[_File_] SVD= fehlt
    // in " and the file name without a parameter file, and the errors of the drawing.
    SagittalAnimation(const std::string& descriptionFile, int mode);

    // Scales the drawing to the width and sizes the canvas; a side outside 1 ... kMaxFrameSide
    // raises an error.
    void setTarget(FrameCanvas* canvas, int width, int height);
    // Reads that section of the description file as the script (checked whole, see parseScript).
    void loadScript(const std::string& section);
    void setSpeak(Speak speak) { speak_ = std::move(speak); }

    // The first position at once, tick 0 painted.
    void start();
    // Processes the tick `counter` (since start) and paints; false when the script has ended.
    bool tick(std::uint32_t counter);
    // Paints the current state; errors of the canvas are dropped.
    void paint();

    const ArticulationParams& current() const { return current_; }
    TDrawGroup& root() { return root_; }

private:
    bool readNextLine();
    bool beginKeyPosition(const ScriptLine& line);
    void advanceTransition();

    TIniList description_;
    std::unique_ptr<TIniList> parameters_;
    TDrawGroup root_;
    TDrawGroup* jaw_ = nullptr;
    FrameCanvas* canvas_ = nullptr;
    Speak speak_;

    std::vector<ScriptLine> script_;
    std::size_t cursor_ = 0;
    std::int64_t tickOrigin_ = 0;  // the timer count at which the script last began (LOOP)
    std::int64_t tick_ = 0;
    std::int64_t timeBase_ = 0;
    std::int64_t nextLineTick_ = 0;
    bool inTransition_ = false;
    int transitionTicks_ = 0;
    ArticulationParams start_, target_, current_;
};

}  // namespace nerq::animation
