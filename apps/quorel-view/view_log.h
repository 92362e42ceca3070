#pragma once
// The window's log: what a page asks that the window cannot do, each text once per run, in
// $XDG_STATE_HOME/nerq/quorel-view.log (the learner is not bothered with it).
#include <set>
#include <string>

namespace nerq::quorelview {

class ViewLog {
public:
    // `path` empty: the standard place.
    explicit ViewLog(std::string path = {});
    const std::string& path() const { return path_; }
    // False when the text was written before (or the log cannot be written).
    bool writeOnce(const std::string& utf8);

private:
    std::string path_;
    std::set<std::string> written_;
};

}  // namespace nerq::quorelview
