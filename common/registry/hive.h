#pragma once
// The keys and values of one hive in memory. Names are found without ASCII case and keep the
// spelling they were first created with.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/registry/key_path.h"
#include "common/registry/value.h"

namespace nerq::registry {

struct NamedValue {
    std::string name;  // empty: the key's default value
    Value value;
};

struct Key {
    std::string name;
    std::map<std::string, NamedValue> values;               // by folded name
    std::map<std::string, std::unique_ptr<Key>> children;  // by folded name
};

class Hive {
public:
    const Key& root() const { return root_; }
    const Key* find(const KeyPath& path) const;
    // Creates the missing keys along `path`.
    Key& create(const KeyPath& path);
    // Removes the key with all its subkeys; the root itself cannot be removed.
    bool removeKey(const KeyPath& path);
    void setValue(const KeyPath& path, std::string_view name, Value value);
    bool removeValue(const KeyPath& path, std::string_view name);

private:
    Key root_;
};

const NamedValue* findValue(const Key& key, std::string_view name);

}  // namespace nerq::registry
