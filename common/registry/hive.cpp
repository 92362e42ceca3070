/*
 * Keeps the keys as a tree indexed by folded names, so every lookup folds each path element with
 * foldCase. create and setValue store the caller's spelling only when an entry is new. descend
 * serves both the const and the mutable lookups through its template parameter.
 */
#include "common/registry/hive.h"

namespace nerq::registry {
namespace {

template <class K>
K* descend(K* key, const KeyPath& path) {
    for (const std::string& element : path) {
        const auto child = key->children.find(foldCase(element));
        if (child == key->children.end()) return nullptr;
        key = child->second.get();
    }
    return key;
}

}  // namespace

const Key* Hive::find(const KeyPath& path) const { return descend(&root_, path); }

Key& Hive::create(const KeyPath& path) {
    Key* key = &root_;
    for (const std::string& element : path) {
        // operator[] inserts an empty pointer for a new name, which the next line fills; an
        // existing child keeps its first spelling.
        auto& child = key->children[foldCase(element)];
        if (!child) child = std::make_unique<Key>(Key{element, {}, {}});
        key = child.get();
    }
    return *key;
}

bool Hive::removeKey(const KeyPath& path) {
    if (path.empty()) return false;
    // Descends to the parent so the last element can be erased from its children map, which drops
    // the whole subtree with it.
    Key* parent = descend(&root_, KeyPath(path.begin(), path.end() - 1));
    return parent && parent->children.erase(foldCase(path.back())) > 0;
}

void Hive::setValue(const KeyPath& path, std::string_view name, Value value) {
    auto& values = create(path).values;
    // try_emplace leaves an existing entry and its spelling untouched; only the value is replaced.
    // For example, setting "N" after "n" keeps the name "n".
    auto slot = values.try_emplace(foldCase(name), NamedValue{std::string(name), {}}).first;
    slot->second.value = std::move(value);
}

bool Hive::removeValue(const KeyPath& path, std::string_view name) {
    Key* key = descend(&root_, path);
    return key && key->values.erase(foldCase(name)) > 0;
}

const NamedValue* findValue(const Key& key, std::string_view name) {
    const auto found = key.values.find(foldCase(name));
    return found == key.values.end() ? nullptr : &found->second;
}

}  // namespace nerq::registry
