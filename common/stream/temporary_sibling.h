#pragma once
// The one way our writers replace a file: the new content goes to a temporary file beside the
// target, is synced and renamed over it, so the target is either the old file or the whole
// new one. A writer killed half-way leaves its temporary behind; the next writer of the same
// target removes those that are stale. A temporary is locked while its writer lives, so no
// other process removes it however long the writing takes.
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace nerq::stream {

// How old a forsaken temporary must be before another writer removes it.
inline constexpr int kStaleTemporarySeconds = 60;

// The file a write to `path` really replaces: a symbolic link is followed to the file it names
// (also one that does not exist yet), so the link stays a link.
std::string writeTarget(const std::string& path);

// The names a writer's temporaries of "<name>" may have: the form TemporarySibling makes, and
// the forms earlier versions of our writers made (the registry's and the section files').
enum TemporaryForm : unsigned {
    kHiddenForm = 1,     // ".<name>.XXXXXX"
    kNumberedForm = 2,   // "<name>.~PID.N"
    kSuffixedForm = 4,   // "<name>.XXXXXX", only where the folder holds nothing but our files
};

// Removes the temporaries an earlier writer of `target` left beside its write target: regular
// files of the given forms, older than kStaleTemporarySeconds and locked by no live writer.
void removeStaleTemporaries(const std::string& target, unsigned forms = kHiddenForm);

// The mode a new file gets from the user's file-creation mask (0666 without the masked bits).
mode_t userFileMode();

class TemporarySibling {
public:
    // Removes stale temporaries of the given forms, then makes ".<name>.XXXXXX" beside the write target of
    // `target` (see writeTarget), open for writing and locked. `newFileMode` is the mode the
    // target gets when it does not exist yet; an existing target keeps its own. valid() is
    // false when the folder allows no new file.
    TemporarySibling(const std::string& target, mode_t newFileMode, unsigned staleForms = kHiddenForm);
    ~TemporarySibling();  // removes the temporary unless it was committed
    TemporarySibling(const TemporarySibling&) = delete;
    TemporarySibling& operator=(const TemporarySibling&) = delete;

    bool valid() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    // The file the commit replaces: `target` with its links followed.
    const std::string& target() const { return target_; }
    int fd() const { return fd_; }

    // Writes all bytes at the current end; false on any error (a full disk, a size limit).
    bool append(const char* data, std::size_t length);
    // Syncs the file, gives it the target's mode and renames it over the target. False, and
    // the target untouched, when any step fails. Without `durable` the sync is left out: the
    // target is still whole for every reader, but a machine that loses power may keep the old
    // one (for files made again at once, such as a page shown).
    bool commit(bool durable = true);
    // The same, renaming it to `other` instead, a name in the same folder.
    bool commitAs(const std::string& other, bool durable = true);
    // The errno of the step that failed (making the temporary, writing, syncing, renaming); 0
    // while none did.
    int error() const { return error_; }

private:
    std::string target_;
    std::string path_;
    int fd_ = -1;
    mode_t newFileMode_;
    int error_ = 0;
};

// Replaces `path` (through its links) by `content` with a TemporarySibling.
bool replaceFileContent(const std::string& path, std::string_view content, mode_t newFileMode,
                        unsigned staleForms = kHiddenForm, bool durable = true);

// The same, answering 0 or the errno of the step that failed (fileErrorText names it).
int replaceFileContentReason(const std::string& path, std::string_view content, mode_t newFileMode,
                             unsigned staleForms = kHiddenForm, bool durable = true);

}  // namespace nerq::stream
