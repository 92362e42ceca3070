/*
 * Gathers the About box's defaults from the running program: its display name, the program file's
 * time, year and version, and a mail subject made of the program's name. TAbout keeps these
 * properties and shows a box built from them, passing a help click on as helpRequested.
 */
#include "widgets/about.h"

#include <QDialog>
#include <QGuiApplication>

#include "common/env/file_time_text.h"
#include "common/env/program_path.h"
#include "common/env/version_info.h"
#include "common/stream/file_time.h"
#include "widgets/about_box.h"
#include "widgets/qt_text.h"

namespace nerq::widgets {
namespace {

std::string programFileVersion() {
    std::vector<std::string> strings;
    env::fileVersionStrings(env::programFile(), strings);
    static constexpr std::string_view kKey = "FileVersion=";
    // The first entry with the key wins; without one the version stays empty.
    for (const std::string& entry : strings)
        if (entry.starts_with(kKey)) return entry.substr(kKey.size());
    return {};
}

// The program's file name without folder and extension.
std::string programName() {
    const std::string& file = env::programFile();
    // With no slash, rfind gives npos and npos + 1 is 0, so the whole name is kept; a name without
    // a dot is likewise kept whole.
    const std::string name = file.substr(file.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

}  // namespace

AboutProperties programAboutProperties() {
    AboutProperties p;
    p.head1 = fromQt(QGuiApplication::applicationDisplayName(), text::CodePage::Western1252);
    p.copyright = text::de("© Nerq-Projekt 2026, %yyyy%");
    p.eMail = "kontakt@nerq.example.org?subject=" + programName();
    p.versionDate = env::fileTimeText(env::programFile());
    p.fileYear = stream::unpackDosTime(stream::fileTime(env::programFile())).year;
    p.fileVersion = programFileVersion();
    return p;
}

TAbout::TAbout(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TAbout::Execute() { return createBox()->exec() == QDialog::Accepted; }

std::unique_ptr<QDialog> TAbout::createBox() {
    // The help context is read through this when the button is clicked, not when the box is built.
    return std::make_unique<AboutBox>(properties, owner_, [this] { emit helpRequested(properties.helpContext); });
}

}  // namespace nerq::widgets
