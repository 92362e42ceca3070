#include "lang/names/name_tables.h"

#include "common/env/course_file.h"

namespace nerq::names {

NameTables::NameTables() : tables_(std::make_unique<Tables>()) {}

void NameTables::refresh(const std::string& dataDir) {
    if (!loaded_) {
        load(dataDir);
        return;
    }
    if (watch_.anyMayHaveChanged()) refreshChanged();
}

std::vector<std::string> NameTables::fileNames() const {
    std::vector<std::string> names = tables_->lists.fileNames();
    names.push_back(tables_->names.fileName());
    names.push_back(tables_->stems.fileName());
    return names;
}

// Watched again before the files are compared, so that a change made meanwhile is seen by the
// next call; a refresh that raised leaves the watch empty, so the next call tries again.
void NameTables::refreshChanged() {
    watch_.clear();
    for (const std::string& name : fileNames()) watch_.watch(name);
    try {
        tables_->names.refresh();
        tables_->stems.refresh();
        tables_->lists.refresh();
    } catch (...) {
        watch_.clear();
        throw;
    }
}

void NameTables::load(const std::string& dataDir) {
    // Fresh stores: a store that failed to open keeps its file name and would not try again.
    tables_ = std::make_unique<Tables>();
    tables_->names.open(env::findCourseFile(dataDir, "NAME.DAT"));
    tables_->names.verify();
    tables_->stems.open(env::findCourseFile(dataDir, "HStamm.Dat"));
    tables_->stems.verify();
    tables_->lists.load(dataDir);
    loaded_ = true;
    refreshChanged();  // a file changed while the others were read
}

}  // namespace nerq::names
