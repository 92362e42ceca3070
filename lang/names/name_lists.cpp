/*
 * Binds each suffix list to its file, found in the data folder whatever the case of its name, and
 * reads all three. Only load checks for empty lists and shows the notice, so later refreshes stay
 * silent.
 */
#include "lang/names/name_lists.h"

#include "common/env/course_file.h"
#include "common/sections/notice.h"

namespace nerq::names {

NameLists::NameLists() {
    // Chains and notes get the whole-line order; descriptions get none and keep file order.
    chains_.setOrder(lineLess);
    notes_.setOrder(lineLess);
}

void NameLists::load(const std::string& dataDir) {
    descriptions_.setFileName(env::findCourseFile(dataDir, "NamSufx.DAT"));
    chains_.setFileName(env::findCourseFile(dataDir, "NamKSuf.dat"));
    notes_.setFileName(env::findCourseFile(dataDir, "NamPrag.dat"));
    refresh();
    for (const stream::TStringListK* list : {&descriptions_, &chains_, &notes_})
        if (list->lines().empty()) sections::showNotice(list->fileName() + " not loaded");
}

std::vector<std::string> NameLists::fileNames() const {
    return {descriptions_.fileName(), chains_.fileName(), notes_.fileName()};
}

void NameLists::refresh() {
    descriptions_.refresh();
    chains_.refresh();
    notes_.refresh();
}

}  // namespace nerq::names
