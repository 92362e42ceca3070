/*
 * Maps the three roots to their .reg names and back. rootName indexes the table by the enum's
 * number, so the table rows must stay in the enum's order. Parsing folds the case of both sides
 * and accepts the full or the short name.
 */
#include "common/registry/root_name.h"

#include <array>

#include "common/registry/key_path.h"

namespace nerq::registry {
namespace {

struct RootNames {
    Root root;
    std::string_view full;
    std::string_view shortName;
};

constexpr std::array<RootNames, 3> kRoots = {{
    {Root::CurrentUser, "HKEY_CURRENT_USER", "HKCU"},
    {Root::LocalMachine, "HKEY_LOCAL_MACHINE", "HKLM"},
    {Root::ClassesRoot, "HKEY_CLASSES_ROOT", "HKCR"},
}};

}  // namespace

std::string_view rootName(Root root) { return kRoots[size_t(root)].full; }

std::optional<Root> parseRootName(std::string_view name) {
    const std::string folded = foldCase(name);
    for (const RootNames& names : kRoots)
        if (folded == foldCase(names.full) || folded == foldCase(names.shortName)) return names.root;
    return std::nullopt;
}

}  // namespace nerq::registry
