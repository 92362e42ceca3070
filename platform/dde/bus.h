#pragma once
// Which connection to the user's session bus a server or client uses. Programs use the one
// shared connection; a test or benchmark that plays two peers inside one process opens a
// separate connection for the second one, so that its calls really cross the bus.
#include <chrono>
#include <string>
#include <utility>

namespace nerq::dde {

// A slow or dead peer never holds a caller longer than this unless the caller asks otherwise.
inline constexpr std::chrono::milliseconds kDefaultTimeout{5000};

// Biggest batch, poke or request value a peer takes; larger ones are refused before delivery.
inline constexpr size_t kMaxPayload = 1024 * 1024;

class Bus {
public:
    static Bus session();
    // A further connection of this process to the session bus, opened on first use; the same
    // name gives the same connection.
    static Bus separate(const std::string& name);

    const std::string& connectionName() const { return name_; }
    bool isConnected() const;

    // Blocks (at most kDefaultTimeout) until everything sent so far has reached the bus: a
    // program that posts and then ends calls this, or its last posts may be lost.
    void flush() const;

private:
    explicit Bus(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

}  // namespace nerq::dde
