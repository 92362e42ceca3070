/*
 * Appends timestamped lines to a log file and writes each distinct text at most once per ViewLog
 * object. The path defaults to a place under the XDG state directory.
 */
#include "apps/quorel-view/view_log.h"

#include <QDateTime>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace nerq::quorelview {
namespace {

std::string standardPath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // Uses XDG_STATE_HOME when it is set and not empty, else $HOME/.local/state, else
    // /tmp/.local/state.
    std::string dir = state && *state ? state : std::string(home ? home : "/tmp") + "/.local/state";
    return dir + "/nerq/quorel-view.log";
}

}  // namespace

ViewLog::ViewLog(std::string path) : path_(path.empty() ? standardPath() : std::move(path)) {}

bool ViewLog::writeOnce(const std::string& utf8) {
    // The text is recorded before the write is tried, so a text whose write failed is not tried
    // again.
    if (!written_.insert(utf8).second) return false;
    std::error_code error;
    // A failure here is ignored; it shows up as the open below failing.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    std::ofstream out(path_, std::ios::app);
    if (!out) return false;
    out << QDateTime::currentDateTime().toString(Qt::ISODate).toStdString() << " " << utf8 << "\n";
    return bool(out);
}

}  // namespace nerq::quorelview
