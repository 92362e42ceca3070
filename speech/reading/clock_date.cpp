/*
 * Recognises a clock time or a date at a text position and speaks it through a KeyVoice. `parse`
 * decides between time and date from the value ranges and separators and fills a ClockOrDate.
 * `sayClock` or `sayDate` then hands each number to readNumber and each word to sayKey, and
 * returns where reading stopped. `readClockOrDate` runs these steps and adds "bis-" for a
 * following dash. Nothing is spoken unless `parse` succeeds.
 */
#include "speech/reading/clock_date.h"

#include <string>

#include "common/text/letter_class.h"
#include "speech/reading/command_option.h"
#include "speech/reading/number_reading.h"
#include "speech/reading/say_key.h"
#include "speech/reading/text_words.h"

namespace nerq::speech::reading {
namespace {

using namespace command_option;

// These bounds drive `parse`: a first number above kMaxHour can only be a day, and a second number
// above kMaxMonth can only be minutes.
constexpr int kMaxDay = 31;
constexpr int kMaxHour = 24;
constexpr int kMaxMonth = 12;
constexpr int kMaxMinute = 59;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void skipBlanks(std::string_view text, std::size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

// One or two digits at i, not followed by a third.
std::optional<std::string> smallNumber(std::string_view text, std::size_t& i) {
    // Up to three digits are counted so that a third digit makes the whole number fail. `i` moves
    // only on success, so the caller can try a month word at the same place.
    std::size_t end = i;
    while (end < text.size() && isDigit(text[end]) && end - i < 3) ++end;
    if (end == i || end - i > 2) return std::nullopt;
    std::string digits(text.substr(i, end - i));
    i = end;
    return digits;
}

// What `parse` found. `end` is the position after the last character it took, before any year or
// clock word.
struct ClockOrDate {
    std::string first;   // hour or day
    std::string second;  // minutes or month number; empty with a month word
    std::string month;   // the month word's full form
    bool date = false;
    std::size_t end = 0;
};

std::optional<ClockOrDate> parse(std::string_view text, std::size_t i) {
    ClockOrDate found;
    skipBlanks(text, i);
    const auto first = smallNumber(text, i);
    if (!first || std::stoi(*first) > kMaxDay) return std::nullopt;
    const int firstValue = std::stoi(*first);
    found.first = *first;
    found.date = firstValue > kMaxHour;
    if (i >= text.size()) return std::nullopt;
    const char separator = text[i];
    // A colon is accepted only after an hour; a dot serves both times and dates.
    if (separator != '.' && !(separator == ':' && firstValue <= kMaxHour)) return std::nullopt;
    ++i;
    skipBlanks(text, i);
    if (const auto second = smallNumber(text, i)) {
        if (std::stoi(*second) > kMaxMinute) return std::nullopt;
        found.second = *second;
        if (i < text.size() && text[i] == '.') {
            found.date = true;
            ++i;
        }
        // Example "25.30": 25 made it a date, and 30 exceeds kMaxMonth, so nothing is found.
        // Example "24.12.": it is a date because of its second dot.
        if (found.date && std::stoi(found.second) > kMaxMonth) return std::nullopt;
    } else {
        // No second number: only a month word after a dot is accepted, as in "3. Mai", and
        // wordAt's end becomes the new position.
        const TextWord word = wordAt(text, i);
        const auto month = separator == '.' ? monthWord(word.text) : std::nullopt;
        if (!month) return std::nullopt;
        found.month = *month;
        found.date = true;
        i = word.end;
    }
    found.end = i;
    return found;
}

// "Uhr" or an "h" standing alone after the time is part of it.
std::size_t passClockWord(std::string_view text, std::size_t i) {
    std::size_t next = i;
    skipBlanks(text, next);
    if (text.compare(next, 3, "Uhr") == 0) return next + 3;
    // An "h" directly followed by a letter begins a word and is not the hour sign.
    if (next < text.size() && text[next] == 'h' && !(next + 1 < text.size() && text::isWesternLetter(text[next + 1])))
        return next + 1;
    // Neither word is found: `i` is returned unmoved, so the blanks are left for the caller.
    return i;
}

std::size_t sayClock(KeyVoice& voice, std::string_view text, const ClockOrDate& clock, std::uint16_t command) {
    const std::size_t end = passClockWord(text, clock.end);
    // `clock.second` is never empty here, because only the month-word path leaves it empty and
    // that path always sets `date`.
    const bool minutes = std::stoi(clock.second) != 0;  // "12:00" is zwölf Uhr, not zwölf Uhr null
    const bool more = end < text.size() || (command & kMoreFollows);
    // The hour is always read open, because "Uhr" follows it.
    readNumber(voice, clock.first, 0, static_cast<std::uint16_t>(kMoreFollows | (command & kZwo)));
    // "Uhr" is joined to what follows when there are minutes, more text, or the caller's
    // kMoreFollows.
    sayKey(voice, "Uhr", static_cast<std::uint8_t>(say_option::kTolerant | (minutes || more ? say_option::kJoin : 0)));
    // OR-ing in kFormS makes a final 1 of the minutes "eins".
    if (minutes) readNumber(voice, clock.second, 0, static_cast<std::uint16_t>(kFormS | command));
    return end;
}

std::size_t sayDate(KeyVoice& voice, std::string_view text, const ClockOrDate& date, std::uint16_t command) {
    std::size_t i = date.end;
    skipBlanks(text, i);
    // Any run of digits after the date, past blanks, is taken as its year without a range check.
    std::size_t yearEnd = i;
    while (yearEnd < text.size() && isDigit(text[yearEnd])) ++yearEnd;
    const bool year = yearEnd > i;
    const auto form = static_cast<std::uint16_t>(kOrdinal | (command & (kForm | kZwo)));
    readNumber(voice, date.first, 0, static_cast<std::uint16_t>(form | kMoreFollows));
    const bool afterMonth = year || (command & kMoreFollows);
    if (!date.month.empty())
        sayKey(voice, date.month, static_cast<std::uint8_t>(say_option::kTolerant | (afterMonth ? say_option::kJoin : 0)));
    else
        readNumber(voice, date.second, 0, static_cast<std::uint16_t>(form | (afterMonth ? kMoreFollows : 0)));
    // Without a year the position after the day and month is returned, so following blanks stay
    // unread.
    if (!year) return date.end;
    const std::string yearDigits(text.substr(i, yearEnd - i));
    readNumber(voice, yearDigits, 0, static_cast<std::uint16_t>(kYear | (command & (kMoreFollows | kZwo))));
    return yearEnd;
}

}  // namespace

std::optional<std::size_t> readClockOrDate(KeyVoice& voice, std::string_view text, std::size_t from,
                                           std::uint16_t command) {
    const auto found = parse(text, from);
    if (!found) return std::nullopt;
    std::size_t end = found->date ? sayDate(voice, text, *found, command) : sayClock(voice, text, *found, command);
    std::size_t next = end;
    skipBlanks(text, next);
    // A dash after the time or date is read as "bis-" and consumed, leaving the second time or
    // date for the caller.
    if (next < text.size() && text[next] == '-') {
        sayKey(voice, "bis-", say_option::kTolerant);
        end = next + 1;
    }
    return end;
}

}  // namespace nerq::speech::reading
