#pragma once
// A fresh registry folder for one test: NERQ_REGISTRY_DIR points at it while the object lives,
// so no test ever touches the user's own hives.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nerq::registry::testing {

class RegistryTestFolder {
public:
    RegistryTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nerq-registry-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        ::setenv("NERQ_REGISTRY_DIR", folder_.c_str(), 1);
    }
    ~RegistryTestFolder() {
        ::unsetenv("NERQ_REGISTRY_DIR");
        std::filesystem::remove_all(folder_);
    }
    RegistryTestFolder(const RegistryTestFolder&) = delete;
    RegistryTestFolder& operator=(const RegistryTestFolder&) = delete;

    const std::string& path() const { return folder_; }
    std::string userFile() const { return folder_ + "/user.reg"; }
    std::string machineFile() const { return folder_ + "/machine.reg"; }

    static std::string contentOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    static void writeFile(const std::string& file, const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
    }

private:
    std::string folder_;
};

}  // namespace nerq::registry::testing
