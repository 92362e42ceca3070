#pragma once
// One hive file shared by all processes of the user. Readers always see the file's current
// content; writers serialise on a lock file and replace the hive whole, so concurrent writers
// lose nothing and a crash never leaves half a file.
#include <functional>
#include <optional>
#include <string>

#include "common/registry/file_io.h"
#include "common/registry/hive.h"

namespace nerq::registry {

class HiveFile {
public:
    explicit HiveFile(std::string path);
    const std::string& path() const { return path_; }

    // The content as the file holds it now; a missing or unreadable file is an empty hive.
    const Hive& current();

    // Under the writers' lock: reads the file afresh, lets `change` edit it and saves the result
    // when `change` reports a change. False when the file could not be read or saved, or holds
    // lines that cannot be read (writing it would lose them); then the file is left as it was
    // and lastError() says why.
    bool update(const std::function<bool(Hive&)>& change);
    // German (UTF-8); empty after a successful update.
    const std::string& lastError() const { return lastError_; }

private:
    struct Cache {
        std::string text;
        FileStamp stamp;
        bool settled = false;
    };
    void remember(std::string text, const FileStamp& stamp);
    void forget();
    std::optional<std::string> readUnderLock() const;

    bool fail(std::string why);

    std::string path_;
    std::string lastError_;
    std::optional<Cache> cache_;
    Hive hive_;
};

}  // namespace nerq::registry
