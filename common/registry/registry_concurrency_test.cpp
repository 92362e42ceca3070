// Several processes share the hives: no write may be lost, a reader sees another process's write
// at once, and nobody ever sees half a file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/registry/hive_text.h"
#include "common/registry/registry.h"
#include "common/registry/registry_test_folder.h"

namespace nerq::registry {
namespace {

using testing::RegistryTestFolder;

// Runs `work` in a child process that waits until `start` is closed; the child's exit code is 0
// when `work` succeeded.
class Children {
public:
    Children() { EXPECT_EQ(::pipe(start_), 0); }
    ~Children() {
        ::close(start_[0]);
        if (start_[1] >= 0) ::close(start_[1]);
    }
    void spawn(const std::function<bool()>& work) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(start_[1]);
            char dummy;
            while (::read(start_[0], &dummy, 1) > 0) {}
            bool ok = false;
            try {
                ok = work();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "child failed: %s\n", e.what());
            }
            _exit(ok ? 0 : 1);
        }
        children_.push_back({pid});
    }
    void start() {
        ::close(start_[1]);
        start_[1] = -1;
    }
    // True once every child has ended.
    bool finished() { return reap(WNOHANG); }
    // Waits for all; true when every child ended with success.
    bool wait() {
        reap(0);
        return std::all_of(children_.begin(), children_.end(), [](const Child& child) { return child.succeeded; });
    }

private:
    struct Child {
        pid_t pid;
        bool ended = false;
        bool succeeded = false;
    };
    bool reap(int options) {
        bool all = true;
        for (Child& child : children_) {
            int status = 0;
            if (!child.ended && ::waitpid(child.pid, &status, options) == child.pid) {
                child.ended = true;
                child.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            all = all && child.ended;
        }
        return all;
    }

    std::vector<Child> children_;
    int start_[2] = {-1, -1};
};

std::string valueName(int writer, int i) { return "w" + std::to_string(writer) + "-" + std::to_string(i); }

TEST(RegistryConcurrency, SimultaneousWritersFromSeveralProcessesLoseNothing) {
    constexpr int kWriters = 3, kWrites = 200;
    RegistryTestFolder folder;
    const HiveLocations locations = hiveLocationsInFolder(folder.path());
    Children children;
    for (int writer = 0; writer < kWriters; ++writer) {
        children.spawn([&, writer] {
            Registry registry(locations);
            bool ok = true;
            for (int i = 0; i < kWrites; ++i) {
                // Every writer also creates keys of its own, so the tree changes shape meanwhile.
                const std::string key = i % 2 ? "Software\\Nerq\\Race" : "Software\\Nerq\\Race\\W" + std::to_string(writer);
                ok = registry.writeValue(Root::CurrentUser, key, valueName(writer, i), Value::dword(unsigned(i))) && ok;
            }
            return ok;
        });
    }
    children.start();
    ASSERT_TRUE(children.wait());

    Registry registry(locations);
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string key = i % 2 ? "Software\\Nerq\\Race" : "Software\\Nerq\\Race\\W" + std::to_string(writer);
            EXPECT_EQ(registry.readValue(Root::CurrentUser, key, valueName(writer, i)), Value::dword(unsigned(i)))
                << valueName(writer, i);
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_TRUE(entry.path().extension() == ".reg" || entry.path().extension() == ".lock") << entry.path();
}

TEST(RegistryConcurrency, AReaderSeesAnotherProcesssWriteAtOnce) {
    RegistryTestFolder folder;
    const HiveLocations locations = hiveLocationsInFolder(folder.path());
    Registry reader(locations);
    EXPECT_FALSE(reader.readValue(Root::CurrentUser, "Shared", "n"));
    // Values of the same size written in quick succession: the file keeps its size, and its
    // times and even its inode number may repeat.
    for (unsigned round = 0; round < 30; ++round) {
        Children writer;
        writer.spawn([&] {
            return round % 10 == 9 ? Registry(locations).deleteKey(Root::CurrentUser, "Shared")
                                   : Registry(locations).writeValue(Root::CurrentUser, "Shared", "n", Value::dword(round % 2));
        });
        writer.start();
        ASSERT_TRUE(writer.wait());
        if (round % 10 == 9)
            EXPECT_FALSE(reader.keyExists(Root::CurrentUser, "Shared")) << round;
        else
            EXPECT_EQ(reader.readValue(Root::CurrentUser, "Shared", "n"), Value::dword(round % 2)) << round;
    }
}

TEST(RegistryConcurrency, ReadersNeverSeeHalfAFile) {
    constexpr int kValues = 50, kRounds = 100;
    RegistryTestFolder folder;
    const HiveLocations locations = hiveLocationsInFolder(folder.path());
    Children writer;
    writer.spawn([&] {
        Registry registry(locations);
        for (int round = 1; round <= kRounds; ++round) {
            std::string text = "REGEDIT4\n[HKCU\\Batch]\n";
            for (int i = 0; i < kValues; ++i)
                text += "\"v" + std::to_string(i) + "\"=\"" + std::to_string(round) + "\"\n";
            registry.importReg(text);
        }
        return true;
    });
    writer.start();
    // Reads the file directly while the other process keeps replacing it.
    int versionsSeen = 0;
    for (bool done = false; !done;) {
        done = writer.finished();
        const std::string content = RegistryTestFolder::contentOf(folder.userFile());
        const Hive hive = hiveFromText(content);
        const Key* batch = hive.find({"Batch"});
        if (!batch) continue;
        ++versionsSeen;
        ASSERT_EQ(batch->values.size(), size_t(kValues));
        for (const auto& entry : batch->values)
            ASSERT_EQ(entry.second.value, batch->values.begin()->second.value);
    }
    EXPECT_TRUE(writer.wait());
    EXPECT_GT(versionsSeen, 0);
}

}  // namespace
}  // namespace nerq::registry
