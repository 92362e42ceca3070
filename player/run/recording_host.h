#pragma once
// A program around the exercise run for the tests: it keeps the page written last and notes
// everything else it is asked as short lines ("page P2", "post 6 0", "sound OK", "close").
#include <cstdint>
#include <string>
#include <vector>

#include "player/run/clock.h"
#include "player/run/run_host.h"

namespace nerq::player::testing {

class FakeClock final : public Clock {
public:
    std::int64_t nowMs() const override { return now; }
    std::int64_t now = 1000000;
};

class RecordingHost final : public RunHost {
public:
    bool writePage(const std::string& text) override {
        page = text;
        events.push_back("page " + pageName(text));
        return writable;
    }
    void postToViewer(std::uint64_t handle, std::int64_t w, std::int64_t l) override {
        note("post", handle, w, l);
    }
    void sendToViewer(std::uint64_t handle, std::int64_t w, std::int64_t l) override {
        note("send", handle, w, l);
    }
    void raiseViewer(std::uint64_t) override {}
    void executeAtViewer(const std::string& macro) override { events.push_back("execute " + macro); }
    void startViewer(const std::vector<std::string>& arguments) override {
        std::string line = "start";
        for (const std::string& a : arguments) line += " " + a;
        events.push_back(line);
    }
    void playSound(const std::string& name) override { events.push_back("sound " + name); }
    void startTicks() override { ticking = true; }
    void stopTicks() override { ticking = false; }
    void log(const std::vector<std::string>& lines) override { logged.insert(logged.end(), lines.begin(), lines.end()); }
    void showMessage(const std::string& text) override { events.push_back("message " + text.substr(0, text.find('\r'))); }
    void closeProgram() override { events.push_back("close"); }

    // "P<n>" for a problem page, "S" statistics, "O" overview.
    static std::string pageName(const std::string& text) {
        const auto at = text.find("Frage Nr. ");
        if (at != std::string::npos) return "P" + text.substr(at + 10, text.find(' ', at + 10) - at - 10);
        if (text.find("{\\pgtitle Statistik") != std::string::npos) return "S";
        if (text.find("{\\pgtitle Fragen im") != std::string::npos) return "O";
        return "?";
    }

    // The pages written, in order, joined by blanks; other events left out.
    std::string pages() const {
        std::string joined;
        for (const std::string& e : events)
            if (e.starts_with("page ") || e == "close") joined += (joined.empty() ? "" : " ") + (e == "close" ? e : e.substr(5));
        return joined;
    }

    std::vector<std::string> events;
    std::vector<std::string> logged;
    std::string page;
    bool writable = true;
    bool ticking = false;
    bool showCountdown = false;  // note countdown posts (wParam 6) too

private:
    void note(const char* what, std::uint64_t handle, std::int64_t w, std::int64_t l) {
        if (w == 6 && !showCountdown) return;
        events.push_back(std::string(what) + " " + std::to_string(handle) + " " + std::to_string(w) + " " + std::to_string(l));
    }
};

}  // namespace nerq::player::testing
