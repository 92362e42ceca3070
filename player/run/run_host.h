#pragma once
// What the running exercise asks of the program around it: the page file, the viewer, the
// sounds, the 100 ms timer, the log and the end. The program carries these out on the bus and
// the sound device; the tests record them.
#include <cstdint>
#include <string>
#include <vector>

namespace nerq::player {

class RunHost {
public:
    virtual ~RunHost() = default;

    // Replaces the page file by `text` as a whole; false when it cannot be written.
    virtual bool writePage(const std::string& text) = 0;

    // Window messages to the viewer's window `handle` ("QuorelCmd").
    virtual void postToViewer(std::uint64_t handle, std::int64_t wParam, std::int64_t lParam) = 0;
    virtual void sendToViewer(std::uint64_t handle, std::int64_t wParam, std::int64_t lParam) = 0;
    // Brings the viewer's window to the top, before it is told to show a page.
    virtual void raiseViewer(std::uint64_t handle) = 0;
    // Executes `macro` in the viewer's conversation "Quorel_"/"Quorel_", starting the viewer
    // when nobody serves it; failures are ignored.
    virtual void executeAtViewer(const std::string& macro) = 0;
    // Starts the viewer program with these arguments.
    virtual void startViewer(const std::vector<std::string>& arguments) = 0;

    // "OK", "ERROR", "BREAK", "TIMEOVER".
    virtual void playSound(const std::string& name) = 0;

    virtual void startTicks() = 0;  // every 100 ms: ExerciseRun::tick
    virtual void stopTicks() = 0;

    // One log entry (CP1252 lines); called only with logging on.
    virtual void log(const std::vector<std::string>& lines) = 0;
    // A message box (CP1252).
    virtual void showMessage(const std::string& text) = 0;

    // The run is over: the program closes (asking first for a test, see closing.h).
    virtual void closeProgram() = 0;
};

}  // namespace nerq::player
