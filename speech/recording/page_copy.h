#pragma once
// Copying a page's recordings from one folder into another, as import and export do: every
// regular file directly in the source folder whose name matches the pattern, under the same
// name. The learner is asked before a file of that name is replaced. The names come from the
// viewer over the bus, so links are never followed on either side and nothing is written
// anywhere but in the target folder, each file through a temporary beside it.
#include <string>

namespace nerq::speech::recording {

struct PageCopy {
    bool ok = false;  // false when nothing matched, a file could not be copied or the learner cancelled
    int count = 0;    // files copied, and files the learner chose to keep as they were
};

PageCopy copyPageRecordings(const std::string& sourceFolder, const std::string& targetFolder,
                            const std::string& namePattern);

}  // namespace nerq::speech::recording
