/*
 * Runs sendMail against a real SMTP server: each test starts the Python aiosmtpd module on a free
 * loopback port with a handler class written to a temporary folder, then checks what the server
 * kept, the trace and the failure texts. Keeper writes the envelope and the received content under
 * a temporary name and renames it, so the file exists only once a mail is complete; Refuser
 * answers every RCPT with 550. The tests without a server check the rejections sendMail makes
 * before connecting, and how mailMessage keeps header values on one line.
 */
#include "player/mail/send_mail.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// The process environment, copied into the server's environment apart from PYTHONPATH.
extern char** environ;

namespace nerq::player {
namespace {

// The handlers of the loopback server: one keeps each mail it accepts (envelope and content as
// received, dot-stuffing undone), one refuses every recipient.
const char* const kHandlers = R"(import os

class Keeper:
    def __init__(self, path):
        self.path = path

    @classmethod
    def from_cli(cls, parser, *args):
        return cls(*args)

    async def handle_DATA(self, server, session, envelope):
        with open(self.path + '.part', 'wb') as out:
            out.write(b'FROM ' + envelope.mail_from.encode() + b'\n')
            for rcpt in envelope.rcpt_tos:
                out.write(b'TO ' + rcpt.encode() + b'\n')
            out.write(b'HELO ' + str(session.host_name).encode() + b'\n\n')
            out.write(envelope.original_content)
        os.replace(self.path + '.part', self.path)
        return '250 OK'

class Refuser(Keeper):
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        return '550 5.1.1 Empfaenger unbekannt'
)";

// Binding to port 0 lets the kernel choose an unused loopback port, which getsockname reads back
// before the socket is closed.
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// True when something listens on the port, that is, when a loopback connection succeeds.
bool accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// A real SMTP server on a free loopback port for one test.
class LoopbackSmtp {
public:
    explicit LoopbackSmtp(const std::string& handler) : port_(freePort()) {
        folder_ = std::filesystem::temp_directory_path() / ("nerq-smtp-" + std::to_string(::getpid()) + "-" +
                                                            std::to_string(port_));
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "nerq_smtp_handlers.py") << kHandlers;
        const std::string listen = "127.0.0.1:" + std::to_string(port_);
        const std::string classPath = "nerq_smtp_handlers." + handler;
        // The path handed to the handler class as its argument; Keeper writes the received mail
        // there.
        const std::string kept = received();
        const std::string pythonPath = "PYTHONPATH=" + folder_.string();
        // The argument after the class name reaches the handler class through from_cli.
        std::vector<std::string> args = {"/usr/bin/python3", "-m", "aiosmtpd", "-n", "-l", listen, "-c", classPath, kept};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // PYTHONPATH is set to the folder so python3 finds the handler module, and any inherited
        // PYTHONPATH is left out.
        std::vector<char*> env = {const_cast<char*>(pythonPath.c_str())};
        for (char** e = environ; *e != nullptr; ++e)
            if (std::string_view(*e).substr(0, 11) != "PYTHONPATH=") env.push_back(*e);
        env.push_back(nullptr);
        // pid_ stays -1 when the spawn fails, so running() reports false and the test stops at its
        // assertion.
        if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) pid_ = -1;
        // Waits up to 200 times 50 ms, 10 seconds in all, for the server to accept connections.
        for (int i = 0; i < 200 && pid_ > 0 && !accepts(port_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~LoopbackSmtp() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // SIGTERM, then waitpid, so the process is reaped and the port free before the test goes on; a
    // second call does nothing.
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    bool running() const { return pid_ > 0 && accepts(port_); }
    int port() const { return port_; }
    std::string received() const { return (folder_ / "received.eml").string(); }
    std::string receivedText() const {
        std::ifstream in(received(), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // No user and no password file, so sendMail makes no login.
    MailServer server() const { return {"127.0.0.1", port_, "testara@kurs.example", "", ""}; }

private:
    int port_;
    pid_t pid_ = -1;
    std::filesystem::path folder_;
};

// CP1252 German and a CP1251 group, a line that is a lone dot and one that begins with a dot.
const std::string kBody =
    "Ergebnisse f\xFCr J\xF6rg\r\n{\\cchs204 \xEC\\acu \xE0\xEC\xE0}\\\r\n.\r\n.punkt am Anfang\r\nEnde\r\n";

// Delivery through Keeper: envelope, header lines in order and the body byte for byte, including
// the lone-dot line and the line starting with a dot, which must come back as sent.
TEST(SendMail, DeliversTheBodyBytesUnchanged) {
    LoopbackSmtp smtp("Keeper");
    ASSERT_TRUE(smtp.running());
    std::vector<std::string> trace;
    const MailResult result = sendMail(smtp.server(), "lehrer@schule.example", "KeyTestat lekt3 von anna an pc7",
                                       kBody, [&](std::string_view line) { trace.emplace_back(line); });
    ASSERT_TRUE(result.sent) << result.failure;
    const std::string got = smtp.receivedText();
    // Keeper's file starts with FROM, TO and HELO lines and an empty line, then the content as
    // received.
    ASSERT_EQ(got.rfind("FROM testara@kurs.example\nTO lehrer@schule.example\nHELO ", 0), 0u) << got;
    const std::string message = got.substr(got.find("\n\n") + 2);
    EXPECT_EQ(message.rfind("From: testara@kurs.example\r\nTo: lehrer@schule.example\r\n"
                            "Subject: KeyTestat lekt3 von anna an pc7\r\nDate: ",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find("\r\nContent-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" +
                           kBody),
              std::string::npos)
        << message;
    // The body is the end of the message, so nothing was added after it or changed in it.
    EXPECT_EQ(message.substr(message.size() - kBody.size()), kBody);
    // A greeting went first, and every reply was read.
    ASSERT_FALSE(trace.empty());
    // The server speaks first, so the first traced line is its 220 greeting.
    EXPECT_EQ(trace[0].rfind("< 220", 0), 0u);
    EXPECT_NE(std::find_if(trace.begin(), trace.end(), [](const std::string& l) { return l.rfind("> EHLO", 0) == 0; }),
              trace.end());
}

// Refuser answers RCPT with 550, so sendMail must fail with its prefix and the reply code
// appended, and no mail reaches Keeper's DATA handler, so no file is written.
TEST(SendMail, ARefusedRecipientIsAFailure) {
    LoopbackSmtp smtp("Refuser");
    ASSERT_TRUE(smtp.running());
    const MailResult result = sendMail(smtp.server(), "niemand@schule.example", "Betreff", kBody);
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.failure.rfind("\xDC" "bertragung fehlgeschlagen", 0), 0u);
    EXPECT_NE(result.failure.find("550"), std::string::npos) << result.failure;
    EXPECT_FALSE(std::filesystem::exists(smtp.received()));
}

TEST(SendMail, AServerThatIsGoneIsAFailure) {
    LoopbackSmtp smtp("Keeper");
    const MailServer server = smtp.server();
    // The port is free now, so the connection is refused.
    smtp.stop();
    const MailResult result = sendMail(server, "lehrer@schule.example", "Betreff", kBody);
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.failure.rfind("\xDC" "bertragung fehlgeschlagen", 0), 0u);
}

TEST(SendMail, RefusesAddressesAndLoginsThatAreNotSafe) {
    // Port 1 is never contacted: each call below fails in the checks made before libcurl is set
    // up.
    MailServer server{"127.0.0.1", 1, "testara@kurs.example", "", ""};
    // A recipient with ">" and CRLF in it, refused by the address check.
    EXPECT_FALSE(sendMail(server, "a@b.example>\r\nRCPT TO:<c@d.example", "x", "y").sent);
    EXPECT_FALSE(sendMail(server, "", "x", "y").sent);
    server.host.clear();
    EXPECT_FALSE(sendMail(server, "a@b.example", "x", "y").sent);

    // A password file others can read is not used.
    const std::string file = (std::filesystem::temp_directory_path() / ("nerq-pw-" + std::to_string(::getpid()))).string();
    std::ofstream(file) << "geheim\n";
    // 0644 gives group and others read access, which readPassword refuses with a text containing
    // "lesbar".
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    server = {"127.0.0.1", 1, "testara@kurs.example", "kurs", file};
    const MailResult result = sendMail(server, "a@b.example", "x", "y");
    std::filesystem::remove(file);
    EXPECT_FALSE(result.sent);
    EXPECT_NE(result.failure.find("lesbar"), std::string::npos);
}

TEST(SendMail, ALoginIsNeverSentInTheClear) {
    // With a login set, sendMail requires TLS, so the exchange ends before any AUTH or DATA and no
    // mail is kept.
    LoopbackSmtp smtp("Keeper");  // offers no STARTTLS
    ASSERT_TRUE(smtp.running());
    const std::string file = (std::filesystem::temp_directory_path() / ("nerq-pw-" + std::to_string(::getpid()))).string();
    std::ofstream(file) << "geheim\n";
    std::filesystem::permissions(file, std::filesystem::perms(0600));
    MailServer server = smtp.server();
    server.user = "kurs";
    server.passwordFile = file;
    std::string trace;
    const MailResult result =
        sendMail(server, "lehrer@schule.example", "x", "y", [&](std::string_view line) { (trace += line) += '\n'; });
    std::filesystem::remove(file);
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(trace.find("geheim"), std::string::npos);
    EXPECT_EQ(trace.find("Z2VoZWlt"), std::string::npos);  // nor in base64
    EXPECT_FALSE(std::filesystem::exists(smtp.received()));
}

// The CR and LF in the subject become two blanks, so "Bcc:" stays inside the Subject line and
// never starts a header line of its own.
TEST(MailMessage, KeepsEveryHeaderOnItsLine) {
    const std::string message = mailMessage("a@b.example", "c@d.example", "Zeile\r\nBcc: x@y.example", "Text", 0);
    EXPECT_NE(message.find("Subject: Zeile  Bcc: x@y.example\r\n"), std::string::npos);
    EXPECT_EQ(message.find("\r\nBcc:"), std::string::npos);
}

}  // namespace
}  // namespace nerq::player
