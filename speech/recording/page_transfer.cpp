/*
 * Import and export share transfer and differ only in their Direction: caption, settings key,
 * messages, and which side is the page folder. Import first settles what happens to the page's
 * existing recordings. The chosen folder is stored before copying, so it is offered next time even
 * when the copy fails.
 */
#include "speech/recording/page_transfer.h"

#include "common/env/message_box.h"
#include "common/env/settings.h"
#include "common/text/codepage.h"
#include "speech/recording/page_copy.h"

namespace nerq::speech::recording {
namespace {

struct Direction {
    const char* caption;
    const char* setting;
    const char* failed;
    const char* counted;
    // True copies from the chosen folder into the page folder.
    bool intoPage;
};

constexpr Direction kImport{"Aufnahmen der Seite importieren von...", "ImDir", "Importieren gescheitert.",
                            " Aufnahmen importiert.", true};
constexpr Direction kExport{"Aufnahmen der Seite exportieren nach...", "ExDir", "Exportieren gescheitert.",
                            " Aufnahmen exportiert.", false};

bool yes(const char* utf8Question) {
    return env::messageBox(text::de(utf8Question), env::BoxButtons::YesNo) == env::BoxAnswer::Yes;
}

// The page's own recordings are deleted, or may be overwritten, or the import stops here.
bool pageReadyForImport(const PagePattern& page) {
    if (pageFiles(page).empty()) return true;
    if (yes("Zu dieser Seite existieren bereits Aufnahmen.\rSollen alle bestehenden Aufnahmen dieser Seite gelöscht "
            "werden?")) {
        // The result is ignored: the import goes on even if some files stayed.
        deletePageFiles(page);
        return true;
    }
    // After "No" to deleting, a second "No" stops the import.
    return yes("Dürfen bestehende Aufnahmen dieser Seite überschrieben werden?");
}

void transfer(const PagePattern& page, const Direction& direction, const FolderChooser& chooseFolder) {
    // The start folder is the one stored under this direction's key.
    const auto folder = chooseFolder(direction.caption, env::readString(kTransferPlace, direction.setting));
    if (!folder) return;
    env::writeString(kTransferPlace, direction.setting, *folder);
    const PageCopy copy = direction.intoPage ? copyPageRecordings(*folder, page.folder, page.name)
                                             : copyPageRecordings(page.folder, *folder, page.name);
    // On success, for example "3 Aufnahmen importiert."; the count includes files the learner
    // chose to keep.
    env::messageBox(copy.ok ? std::to_string(copy.count) + direction.counted : direction.failed);
}

}  // namespace

void importPageRecordings(const PagePattern& page, const FolderChooser& chooseFolder) {
    if (pageReadyForImport(page)) transfer(page, kImport, chooseFolder);
}

void exportPageRecordings(const PagePattern& page, const FolderChooser& chooseFolder) {
    transfer(page, kExport, chooseFolder);
}

}  // namespace nerq::speech::recording
