/*
 * Gives each object a cached view of one hive file. current() reopens the file on every call and
 * rereads and reparses it unless a settled cached stamp equals the fresh stamp. update() performs
 * its read, change and replace under a lock file beside the hive, then installs the saved text and
 * hive as the cache. hive_ and cache_ move together: forget clears both, and remember reparses
 * only when the text differs.
 */
#include "common/registry/hive_file.h"

#include <cerrno>

#include "common/registry/hive_text.h"

namespace nerq::registry {

HiveFile::HiveFile(std::string path) : path_(std::move(path)) {}

const Hive& HiveFile::current() {
    const UniqueFd fd = openForReading(path_);
    // The stamp is taken from the open descriptor, so the stamp and the following read describe
    // the same file even if a writer renames a new one over the path in between.
    const auto stamp = fd ? stampOf(fd.get()) : std::nullopt;
    if (!stamp) {
        forget();
        return hive_;
    }
    // A settled stamp that has not moved proves the content unchanged; otherwise read it.
    if (cache_ && cache_->settled && cache_->stamp == *stamp) return hive_;
    auto text = readAll(fd.get());
    if (text)
        remember(std::move(*text), *stamp);
    else
        forget();
    return hive_;
}

bool HiveFile::update(const std::function<bool(Hive&)>& change) {
    lastError_.clear();
    const std::string cannotWrite = "Die Registrierungsdatei " + path_ + " kann nicht geschrieben werden";
    if (!makeFolders(folderOf(path_))) return fail(cannotWrite + " (Ordner fehlt)");
    // The lock lives until the function returns, so it covers the fresh read, the change and the
    // replacement.
    const UniqueFd lock = lockExclusive(path_ + ".lock");
    if (!lock) return fail(cannotWrite + " (keine Sperre)");
    const auto text = readUnderLock();
    if (!text) return fail("Die Registrierungsdatei " + path_ + " kann nicht gelesen werden");
    std::vector<SkippedLine> skipped;
    Hive hive = hiveFromText(*text, &skipped);
    if (!skipped.empty())
        return fail(describeSkippedLine(path_, skipped.front()) +
                    ": Zeile nicht lesbar; die Datei wird nicht überschrieben, bis sie berichtigt ist");
    // When change reports no edit, nothing is written and the call still succeeds.
    if (!change(hive)) return true;
    std::string saved = hiveToText(hive);
    // The stamp is taken by path after the rename, so it describes the new file rather than the
    // replaced one.
    const auto stamp = replaceFile(path_, saved) ? stampOf(path_) : std::nullopt;
    if (!stamp) {
        forget();
        return fail(cannotWrite);
    }
    hive_ = std::move(hive);
    // An unsettled stamp makes the next current() reread the file, because another rewrite within
    // the same time granularity could keep this stamp.
    cache_ = Cache{std::move(saved), *stamp, isSettled(*stamp)};
    return true;
}

bool HiveFile::fail(std::string why) {
    lastError_ = std::move(why);
    return false;
}

void HiveFile::remember(std::string text, const FileStamp& stamp) {
    // Equal text keeps the parsed hive, so rewriting the same content costs no parse.
    if (!cache_ || cache_->text != text) hive_ = hiveFromText(text);
    cache_ = Cache{std::move(text), stamp, isSettled(stamp)};
}

void HiveFile::forget() {
    cache_.reset();
    hive_ = Hive();
}

// A missing file is an empty hive; a file that exists but cannot be read must not be
// overwritten with what little we know.
std::optional<std::string> HiveFile::readUnderLock() const {
    const UniqueFd fd = openForReading(path_);
    // errno still holds open's error; only a missing file yields empty text, while any other
    // failure yields nothing.
    if (!fd) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    return readAll(fd.get());
}

}  // namespace nerq::registry
