/*
 * Maps each call to a hive file and a key path, then either reads that file's current hive or
 * changes it through HiveFile::update. place() splits the key text and puts Software\Classes in
 * front of ClassesRoot paths. It then checks the limits and picks the user file for CurrentUser
 * and the machine file for every other root. Reads return nothing or empty lists for a refused
 * path or a missing key. Writes run through update(), which copies the file's lastError after each
 * attempt.
 */
#include "common/registry/registry.h"

namespace nerq::registry {
namespace {

const KeyPath kClassesKey = {"Software", "Classes"};

}  // namespace

Registry::Registry(const HiveLocations& locations)
    : locations_(locations), user_(locations.userFile), machine_(locations.machineFile) {}

// The environment is read again on every call, and a changed location replaces both HiveFile
// objects. On the first call both reads agree, so no repoint happens.
Registry& Registry::shared() {
    static Registry instance(hiveLocationsFromEnvironment());
    const HiveLocations now = hiveLocationsFromEnvironment();
    if (now != instance.locations_) instance.repoint(now);
    return instance;
}

void Registry::repoint(const HiveLocations& locations) {
    locations_ = locations;
    user_ = HiveFile(locations.userFile);
    machine_ = HiveFile(locations.machineFile);
}

bool Registry::update(HiveFile& file, const std::function<bool(Hive&)>& change) {
    const bool saved = file.update(change);
    lastError_ = file.lastError();
    return saved;
}

// Every root other than CurrentUser, ClassesRoot included, maps to the machine file.
HiveFile& Registry::fileOf(Root root) { return root == Root::CurrentUser ? user_ : machine_; }

std::optional<Registry::Place> Registry::place(Root root, std::string_view key) {
    auto path = splitKeyPath(key);
    if (!path) return std::nullopt;
    return place(root, std::move(*path));
}

std::optional<Registry::Place> Registry::place(Root root, KeyPath path) {
    // The prefix goes in before the limit check, so its two levels count toward the depth limit of
    // a ClassesRoot path.
    if (root == Root::ClassesRoot) path.insert(path.begin(), kClassesKey.begin(), kClassesKey.end());
    if (!withinLimits(path)) return std::nullopt;
    return Place{fileOf(root), std::move(path)};
}

bool Registry::keyExists(Root root, std::string_view key) {
    const auto at = place(root, key);
    return at && at->file.current().find(at->path);
}

std::optional<Value> Registry::readValue(Root root, std::string_view key, std::string_view name) {
    const auto at = place(root, key);
    const Key* found = at ? at->file.current().find(at->path) : nullptr;
    const NamedValue* value = found ? findValue(*found, name) : nullptr;
    if (!value) return std::nullopt;
    return value->value;
}

std::vector<std::string> Registry::subkeys(Root root, std::string_view key) {
    std::vector<std::string> names;
    const auto at = place(root, key);
    if (const Key* found = at ? at->file.current().find(at->path) : nullptr)
        for (const auto& child : found->children) names.push_back(child.second->name);
    return names;
}

std::vector<NamedValue> Registry::values(Root root, std::string_view key) {
    std::vector<NamedValue> found;
    const auto at = place(root, key);
    if (const Key* k = at ? at->file.current().find(at->path) : nullptr)
        for (const auto& value : k->values) found.push_back(value.second);
    return found;
}

bool Registry::writeValue(Root root, std::string_view key, std::string_view name, const Value& value) {
    const auto at = place(root, key);
    // The short-circuit skips update() for a refused path, so lastError_ keeps its earlier text.
    return at && update(at->file, [&](Hive& hive) {
        hive.setValue(at->path, name, value);
        return true;
    });
}

bool Registry::deleteValue(Root root, std::string_view key, std::string_view name) {
    const auto at = place(root, key);
    bool removed = false;
    // The lambda returns whether a value was removed. Requiring removed as well makes the call
    // false for a missing value, even when update() reports success.
    const bool saved = at && update(at->file, [&](Hive& hive) {
        removed = hive.removeValue(at->path, name);
        return removed;
    });
    return saved && removed;
}

bool Registry::deleteKey(Root root, std::string_view key) {
    const auto at = place(root, key);
    // Refuses a root. That is an empty path for CurrentUser or LocalMachine, or exactly {Software,
    // Classes} for ClassesRoot: deleteKey(ClassesRoot, "") gives a path of size 2 and returns
    // false.
    if (!at || at->path.size() == (root == Root::ClassesRoot ? kClassesKey.size() : 0)) return false;
    bool removed = false;
    const bool saved = update(at->file, [&](Hive& hive) {
        removed = hive.removeKey(at->path);
        return removed;
    });
    return saved && removed;
}

}  // namespace nerq::registry
