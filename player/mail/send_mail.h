#pragma once
// Sending the results of a test by mail over SMTP (libcurl): a greeting is sent, every reply is
// checked and a refused step fails the whole mail; STARTTLS is used whenever the server offers
// it (and required for a login); body lines beginning with "." are escaped; the body's bytes
// (CP1252 with Cyrillic CP1251 groups) go out unchanged.
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "player/mail/mail_server.h"

namespace nerq::player {

struct MailResult {
    bool sent = false;
    std::string failure;  // German (CP1252), empty when sent
};

// Sends one mail with the header lines From, To, Subject, Date (RFC 5322 form), Content-Type
// "text/plain; charset=iso-8859-1" and Content-Transfer-Encoding "8bit". `trace`, when set,
// gets the exchange with the server line by line, never the password.
MailResult sendMail(const MailServer& server, std::string_view recipient, std::string_view subject,
                    std::string_view body, const std::function<void(std::string_view)>& trace = {});

// The whole message as it goes out after DATA: the header lines, an empty line, the body.
// Line breaks in the header values become blanks, so no value can add a header.
std::string mailMessage(std::string_view sender, std::string_view recipient, std::string_view subject,
                        std::string_view body, std::time_t now);

// The texts shown when messages are wanted.
inline constexpr const char* kMailSentText = "Mail \xFC" "bertragen.";
inline constexpr const char* kMailFailedText = "\xDC" "bertragung fehlgeschlagen.";

}  // namespace nerq::player
