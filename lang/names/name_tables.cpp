#include "lang/names/name_tables.h"

#include "common/env/course_file.h"

namespace nerq::names {

NameTables::NameTables() : tables_(std::make_unique<Tables>()) {}

void NameTables::refresh(const std::string& dataDir) {
    if (!loaded_) {
        load(dataDir);
        return;
    }
    tables_->names.refresh();
    tables_->stems.refresh();
    tables_->lists.refresh();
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
}

}  // namespace nerq::names
