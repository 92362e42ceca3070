#pragma once
// The five names files: the names file and the stems file as section stores, the three suffix
// lists as file-bound lists. Loaded on the first name call; later calls look at the files
// only after the file watch saw one of them change.
#include <memory>
#include <string>

#include "common/sections/ini_data.h"
#include "lang/names/name_lists.h"
#include "lang/names/store_sections.h"
#include "platform/watch/file_watch.h"

namespace nerq::names {

class NameTables {
public:
    NameTables();

    // The first call loads the files from dataDir ("NAME.DAT", "HStamm.Dat", "NamSufx.DAT",
    // "NamKSuf.dat", "NamPrag.dat", found ignoring case) and shows "<path> not loaded" for each
    // that gave nothing; later calls reload the files whose time changed, silently. A names or
    // stems file that cannot be opened or is malformed raises the store's NerqError; a load that
    // failed so is tried afresh by the next call.
    void refresh(const std::string& dataDir);

    sections::TIniData& names() { return tables_->names; }
    NameData data() { return {tables_->nameValues, tables_->stemValues, tables_->lists.lines()}; }

private:
    struct Tables {
        sections::TIniData names;  // NAME.DAT: one section per name, the base forms
        sections::TIniData stems;  // HStamm.Dat: one section per base form, the stem values
        NameLists lists;
        StoreSections nameValues{names};
        StoreSections stemValues{stems};
    };

    void load(const std::string& dataDir);
    std::vector<std::string> fileNames() const;
    void refreshChanged();

    std::unique_ptr<Tables> tables_;
    platform::FileWatch watch_;
    bool loaded_ = false;
};

}  // namespace nerq::names
