#pragma once
// Lists bound to a data file. Each remembers the file's packed time at its last load and
// reloads when the time changes, so that a file edited while a program runs takes effect at
// the next use. Times are compared for equality only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/stream/file_time.h"
#include "common/stream/fstream.h"
#include "common/stream/sorted_object_list.h"

namespace nerq::stream {

// A string list that a derived class may fill by its own parsing of the file.
class TStringListMT {
public:
    virtual ~TStringListMT() = default;

    // Records the name and the file's time, empties the list and reads the file through
    // parse(); a file that cannot be opened leaves the list empty.
    void load(const std::string& name);
    // Loads the file again when its time differs from the recorded one (a deleted file too);
    // reports whether it did.
    bool refresh();

    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& fileName() const { return fileName_; }
    std::int32_t fileTime() const { return fileTime_; }

protected:
    // Empties the list before a load; a derived class that keeps more data clears that too.
    virtual void clear() { lines_.clear(); }
    // Reads the opened file; the default takes every line as it is.
    virtual void parse(TFStream& in);

    std::vector<std::string> lines_;

private:
    std::string fileName_;
    std::int32_t fileTime_ = kNoFileTime;
};

// A string list that follows its file but keeps its lines while the file is missing.
class TStringListK {
public:
    using LineOrder = std::function<bool(const std::string&, const std::string&)>;

    explicit TStringListK(std::string fileName = {}, bool valuesOnly = false)
        : fileName_(std::move(fileName)), valuesOnly_(valuesOnly) {}

    // Reads the file when it exists and its time differs from the one of the last load;
    // reports whether it did. A missing or unreadable file leaves the list as it is.
    bool refresh();

    // Keep only the text after the first "=" of each line (empty for a line without one).
    void setValuesOnly(bool valuesOnly) { valuesOnly_ = valuesOnly; }
    // When set, the lines are sorted by this order (equal lines keep the file's order).
    void setOrder(LineOrder less) { order_ = std::move(less); }
    void setFileName(std::string name) { fileName_ = std::move(name); }

    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& fileName() const { return fileName_; }
    std::int32_t fileTime() const { return fileTime_; }

private:
    std::string fileName_;
    bool valuesOnly_;
    LineOrder order_;
    std::vector<std::string> lines_;
    std::int32_t fileTime_ = kNoFileTime;
};

// A sorted object list that reads itself from a file; a derived class supplies the reading.
template <class T>
class TSortedObjectListMT : public TSortedObjectList<T> {
public:
    using TSortedObjectList<T>::TSortedObjectList;

    // Records the name and the file's time, empties the list and runs loadFile().
    void load(const std::string& name) {
        fileName_ = name;
        fileTime_ = stream::fileTime(name);
        this->clear();
        loadFile(name);
    }
    // Loads the file again when it exists and its time differs, running the before-reload
    // callback first; reports whether it did. A call from inside a refresh does nothing.
    bool refresh() {
        if (refreshing_) return false;
        refreshing_ = true;
        const RefreshEnd refreshEnd{refreshing_};
        const std::int32_t now = stream::fileTime(fileName_);
        if (now == kNoFileTime || now == fileTime_) return false;
        if (beforeReload_) beforeReload_();
        load(fileName_);
        return true;
    }

    void setBeforeReload(std::function<void()> beforeReload) {
        beforeReload_ = std::move(beforeReload);
    }
    const std::string& fileName() const { return fileName_; }
    std::int32_t fileTime() const { return fileTime_; }

protected:
    virtual void loadFile(const std::string& name) = 0;

private:
    struct RefreshEnd {
        bool& refreshing;
        ~RefreshEnd() { refreshing = false; }
    };

    std::string fileName_;
    std::int32_t fileTime_ = kNoFileTime;
    bool refreshing_ = false;
    std::function<void()> beforeReload_;
};

}  // namespace nerq::stream
