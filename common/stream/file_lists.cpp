/*
 * Loading for the file-bound string lists. TStringListMT records the file time, empties itself
 * through clear() and refills through the virtual parse(). TStringListK reads into a new vector,
 * optionally keeps only values and sorts them, and replaces its lines only after a successful
 * open. It then records the new time, so a missing file leaves everything as it was.
 */
#include "common/stream/file_lists.h"

#include <algorithm>

namespace nerq::stream {
namespace {

// Each readLine call yields one line, so a last line without a line end is still taken.
void readAllLines(TFStream& in, std::vector<std::string>& lines) {
    while (!in.eof()) lines.push_back(in.readLine());
}

std::string valuePart(const std::string& line) {
    const auto equals = line.find('=');
    // Only the first "=" splits, so "b=x=y" gives "x=y" and a line without "=" gives an empty
    // string.
    return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

}  // namespace

void TStringListMT::load(const std::string& name) {
    fileName_ = name;
    // The time is taken before the read, so refresh compares against the file as it was when
    // loading began.
    fileTime_ = stream::fileTime(name);
    clear();
    TFStream in(TFStream::kMaxBufferSize, name);
    if (in.openRead()) parse(in);
}

bool TStringListMT::refresh() {
    // A deleted file has kNoFileTime, which differs from a real time. The reload then leaves the
    // list empty.
    if (stream::fileTime(fileName_) == fileTime_) return false;
    load(fileName_);
    return true;
}

void TStringListMT::parse(TFStream& in) { readAllLines(in, lines_); }

bool TStringListK::refresh() {
    const std::int32_t now = stream::fileTime(fileName_);
    // A missing file or an unchanged time returns early and keeps the old lines and time.
    if (now == kNoFileTime || now == fileTime_) return false;
    TFStream in(TFStream::kMaxBufferSize, fileName_);
    if (!in.openRead()) return false;
    std::vector<std::string> lines;
    readAllLines(in, lines);
    if (valuesOnly_) std::transform(lines.begin(), lines.end(), lines.begin(), valuePart);
    if (order_) std::stable_sort(lines.begin(), lines.end(), order_);
    // Lines and time change together only here. A failed open above keeps the old time, so the
    // next refresh tries again.
    lines_ = std::move(lines);
    fileTime_ = now;
    return true;
}

}  // namespace nerq::stream
