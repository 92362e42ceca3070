#pragma once
// The registry of the system: keys under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE (with
// HKEY_CLASSES_ROOT inside it) kept in two hive files, with the rules callers expect of it:
// key and value names without ASCII case, the empty value name for a key's default value, and
// keys that exist without any value. Several programs use it at once; every read sees the
// files as they are now and no write of another process is lost.
//
// Key paths are backslash-separated ("\Software\Nerq\Quorel.exe\"); leading, trailing and
// doubled backslashes are tolerated. A path deeper than 512 keys or with a name longer than 255
// bytes is refused: reads find nothing, writes fail.
//
// One instance is meant for one thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/registry/hive.h"
#include "common/registry/hive_file.h"
#include "common/registry/hive_locations.h"
#include "common/registry/reg_parser.h"
#include "common/registry/root_name.h"
#include "common/registry/value.h"

namespace nerq::registry {

class Registry {
public:
    explicit Registry(const HiveLocations& locations);

    // The process-wide instance for the user-interface thread. It follows a change of
    // NERQ_REGISTRY_DIR or the XDG variables, so a test can point it at its own folder.
    static Registry& shared();
    const HiveLocations& locations() const { return locations_; }

    bool keyExists(Root root, std::string_view key);
    std::optional<Value> readValue(Root root, std::string_view key, std::string_view name);
    // Names of the subkeys in their first spelling, ordered without case.
    std::vector<std::string> subkeys(Root root, std::string_view key);
    std::vector<NamedValue> values(Root root, std::string_view key);

    // Writes create the missing keys. All of them return false when nothing was changed:
    // a refused path, a missing key or value to delete, or a hive file that could not be saved.
    bool writeValue(Root root, std::string_view key, std::string_view name, const Value& value);
    bool deleteValue(Root root, std::string_view key, std::string_view name);
    // Removes the key with all its subkeys; a root cannot be removed.
    bool deleteKey(Root root, std::string_view key);
    // Why the last write that could not save its hive failed (German, UTF-8): the file and,
    // for a hive with lines that cannot be read, the first of them.
    const std::string& lastError() const { return lastError_; }

    // Applies a .reg file ("REGEDIT4" or "Windows Registry Editor Version 5.00"): "[ROOT\path]"
    // creates the key, "[-ROOT\path]" removes it, "name"=- removes a value; sections under an
    // unknown root are skipped. Returns the lines of the text that could not be read (the rest
    // is applied). Throws NerqError (CP1252 text) when the text is no .reg file or a hive
    // cannot be saved.
    std::vector<SkippedLine> importReg(std::string_view text);
    // A REGEDIT4 file with full root names that importReg reads back to the same keys; without
    // a root, HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
    std::string exportReg(std::optional<Root> root = std::nullopt);

private:
    struct Place {
        HiveFile& file;
        KeyPath path;
    };
    std::optional<Place> place(Root root, std::string_view key);
    std::optional<Place> place(Root root, KeyPath path);
    HiveFile& fileOf(Root root);
    void repoint(const HiveLocations& locations);
    bool update(HiveFile& file, const std::function<bool(Hive&)>& change);
    void saveBatch(HiveFile& file, const std::vector<std::pair<KeyPath, const RegSection*>>& batch);

    HiveLocations locations_;
    HiveFile user_;
    HiveFile machine_;
    std::string lastError_;
};

}  // namespace nerq::registry
