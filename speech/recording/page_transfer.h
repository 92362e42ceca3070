#pragma once
// Import and export of a page's recordings: the learner chooses the other folder, the page's
// matching files are copied in or out, and a box tells how many. The folder last chosen is
// offered again next time.
#include <functional>
#include <optional>
#include <string>

#include "speech/recording/page_files.h"

namespace nerq::speech::recording {

// Shows a folder chooser with `caption` (CP1252) opened at `startFolder`; the chosen folder,
// nothing when the learner cancels.
using FolderChooser =
    std::function<std::optional<std::string>(const std::string& caption, const std::string& startFolder)>;

// Where the folders last chosen are kept, relative to the program's key ("ImDir", "ExDir").
inline constexpr const char* kTransferPlace = "Rec";

// Asks first what to do with recordings the page has already.
void importPageRecordings(const PagePattern& page, const FolderChooser& chooseFolder);
void exportPageRecordings(const PagePattern& page, const FolderChooser& chooseFolder);

}  // namespace nerq::speech::recording
