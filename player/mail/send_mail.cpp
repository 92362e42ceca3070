/*
 * Sends one plain-text mail over SMTP with libcurl and builds the message it uploads. Before any
 * connection, sendMail rejects an unset or malformed server, addresses with angle brackets, blanks
 * or line breaks, and a password file others may read. It then sets up one easy handle whose read
 * callback feeds the message from an Upload buffer and whose optional debug callback turns the
 * exchange into trace lines, hiding login data. A libcurl failure becomes a German text in
 * MailResult, with the server's last reply code when there is one.
 */
#include "player/mail/send_mail.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>

namespace nerq::player {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kStalledSeconds = 60;  // less than one byte a second for this long ends the exchange

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// An address that cannot smuggle a second command or header into the exchange.
bool isPlainAddress(std::string_view address) {
    // Angle brackets and blanks are refused as well because sendMail wraps each address in "<" and
    // ">" for MAIL FROM and RCPT TO; a stray ">" would close it early.
    return !address.empty() && !hasLineBreak(address) && address.find_first_of("<> \t") == std::string_view::npos;
}

// A header value on one line.
std::string oneLine(std::string_view text) {
    std::string out(text);
    // Each CR and each LF becomes its own blank, so "a\r\nb" gives "a  b" with two blanks and the
    // length is kept.
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
}

// "Thu, 05 Mar 2026 14:07:09 +0100": the date form mail readers expect, in English whatever the
// program's language.
std::string mailDate(std::time_t now) {
    static const std::array<const char*, 7> days = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC; in minutes, 3600 gives 60 and prints "+0100", and
    // -16200 gives -270 and prints "-0430".
    const long offset = local.tm_gmtoff / 60;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld",
                  days[static_cast<size_t>(local.tm_wday) % 7], local.tm_mday,
                  months[static_cast<size_t>(local.tm_mon) % 12], local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec, offset < 0 ? '-' : '+', std::labs(offset) / 60, std::labs(offset) % 60);
    return buffer;
}

// The first line of a password file that only its owner may read.
std::optional<std::string> readPassword(const std::string& file, std::string& failure) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        failure = "Passwortdatei " + file + " nicht gefunden.";
        return std::nullopt;
    }
    // Any permission bit for group or others, read or otherwise, refuses the file; 0600 passes,
    // 0644 fails.
    if ((info.st_mode & 077) != 0) {
        failure = "Passwortdatei " + file + " ist f\xFCr andere lesbar (chmod 600).";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string password;
    std::getline(in, password);
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return password;
}

struct Upload {
    std::string data;
    size_t sent = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    // size * count is the room libcurl offers; once sent reaches the end of data, 0 is returned,
    // which libcurl takes as the end of the upload.
    const size_t n = std::min(size * count, upload->data.size() - upload->sent);
    std::memcpy(buffer, upload->data.data() + upload->sent, n);
    upload->sent += n;
    return n;
}

// The commands the client sends that may be shown; the rest (the login's answers) never is.
std::string shownCommand(std::string_view line) {
    static const std::array<std::string_view, 9> verbs = {"EHLO", "HELO", "MAIL", "RCPT", "DATA",
                                                          "QUIT", "STARTTLS", "RSET", "NOOP"};
    for (const std::string_view verb : verbs)
        if (line.substr(0, verb.size()) == verb) return std::string(line);
    // For "AUTH PLAIN <credentials>" the search for a blank from offset 5 stops after the
    // mechanism, leaving "AUTH PLAIN"; with no blank there the whole line stays.
    if (line.substr(0, 4) == "AUTH") return std::string(line.substr(0, line.find(' ', 5)));
    // Every other client line, such as the encoded answers of a login, is replaced by this text.
    return "(Anmeldedaten)";
}

int traceExchange(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    // Only the protocol lines in both directions are traced, not the message data; libcurl expects
    // 0 back from this callback.
    if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT) return 0;
    // The user pointer is the address of the caller's std::function, set as the debug data in
    // sendMail and alive for the whole transfer.
    const auto& trace = *static_cast<const std::function<void(std::string_view)>*>(user);
    std::string_view text(data, size);
    // One call may carry several lines, so the text is split at each LF and a trailing CR is
    // removed; empty lines are skipped.
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) trace(type == CURLINFO_HEADER_IN ? "< " + std::string(line) : "> " + shownCommand(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return 0;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

std::string serverUrl(const MailServer& server) {
    const bool ipv6 = server.host.find(':') != std::string::npos;
    return "smtp://" + (ipv6 ? "[" + server.host + "]" : server.host) + ":" + std::to_string(server.port);
}

}  // namespace

std::string mailMessage(std::string_view sender, std::string_view recipient, std::string_view subject,
                        std::string_view body, std::time_t now) {
    std::string message = "From: " + oneLine(sender) + "\r\nTo: " + oneLine(recipient) + "\r\nSubject: " +
                          oneLine(subject) + "\r\nDate: " + mailDate(now) +
                          "\r\nContent-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
    message += body;
    return message;
}

MailResult sendMail(const MailServer& server, std::string_view recipient, std::string_view subject,
                    std::string_view body, const std::function<void(std::string_view)>& trace) {
    MailResult result;
    if (server.host.empty() || hasLineBreak(server.host) || server.port <= 0 || server.port > 65535) {
        result.failure = "\xDC" "bertragung fehlgeschlagen: kein Mailserver eingestellt.";
        return result;
    }
    if (!isPlainAddress(recipient) || !isPlainAddress(server.sender)) {
        result.failure = "\xDC" "bertragung fehlgeschlagen: ung\xFCltige Mailadresse.";
        return result;
    }
    std::optional<std::string> password;
    if (!server.user.empty()) {
        // With a user set but no password file, the login goes ahead with an empty password; only
        // a failing readPassword leaves the optional unset, and the function returns with the
        // failure it wrote.
        password = server.passwordFile.empty() ? std::string() : readPassword(server.passwordFile, result.failure);
        if (!password) return result;
    }

    // A function-local static, so curl_global_init runs once, on the first call, and its result
    // holds for every later call.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::unique_ptr<CURL, CurlDeleter> curl(initialised ? curl_easy_init() : nullptr);
    if (!curl) {
        result.failure = "\xDC" "bertragung fehlgeschlagen.";
        return result;
    }
    const std::string url = serverUrl(server);
    const std::string from = "<" + server.sender + ">";
    std::unique_ptr<curl_slist, ListDeleter> recipients(
        curl_slist_append(nullptr, ("<" + std::string(recipient) + ">").c_str()));
    Upload upload{mailMessage(server.sender, recipient, subject, body, std::time(nullptr)), 0};
    // Zeroed so that an empty buffer after a failure means libcurl left no detail and the generic
    // text of the code is used instead.
    char error[CURL_ERROR_SIZE] = {};

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    // STARTTLS whenever the server offers it; a login never goes out in the clear.
    curl_easy_setopt(c, CURLOPT_USE_SSL, password ? CURLUSESSL_ALL : CURLUSESSL_TRY);
    // With CURLUSESSL_ALL set above, the exchange fails before the login if the server does not
    // switch to TLS.
    if (password) {
        curl_easy_setopt(c, CURLOPT_USERNAME, server.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password->c_str());
    }
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload.data.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    if (trace) {
        curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, traceExchange);
        curl_easy_setopt(c, CURLOPT_DEBUGDATA, &trace);
        curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    }
    // Runs the whole exchange synchronously; it returns only when the mail is accepted or a step
    // has failed or timed out.
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        long reply = 0;
        // The last reply code from the server, such as 550 for a refused recipient; 0 when no
        // reply came, as when the connection failed.
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
        result.failure = "\xDC" "bertragung fehlgeschlagen: " + std::string(*error ? error : curl_easy_strerror(code));
        if (reply != 0) result.failure += " (Antwort " + std::to_string(reply) + ")";
        return result;
    }
    result.sent = true;
    return result;
}

}  // namespace nerq::player
