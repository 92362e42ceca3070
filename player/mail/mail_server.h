#pragma once
// Where the results of a test are mailed: the server, its port, the sender and an optional
// login. The ini section "Mail" of the player sets them (keys "Host", "Port", "Sender", "User",
// "PasswordFile"); the defaults are a plain exchange with the local server on port 25.
#include <string>

namespace nerq::player {

struct MailServer {
    std::string host = "localhost";
    int port = 25;
    std::string sender = "testara@localhost";
    std::string user;  // a login is made only when a user is set, and only over TLS
    // A file holding the password in its first line, readable by its owner only; the password
    // itself is never kept in the ini file nor written to the log.
    std::string passwordFile;
    bool operator==(const MailServer&) const = default;
};

}  // namespace nerq::player
