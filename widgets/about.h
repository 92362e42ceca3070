#pragma once
// TAbout: the About box of the programs, a dialog component with published properties.
#include <QObject>
#include <memory>
#include <string>

#include "widgets/about_layout.h"

class QDialog;
class QWidget;

namespace nerq::widgets {

// Texts are 8-bit (CP1252); those longer than the box allows are cut when it is built.
struct AboutProperties {
    int helpContext = 1299;  // 0: no help button
    std::string caption = "Info";
    // "*.bmp" (any case) is a file in the program's folder; any other name a picture resource.
    std::string imageName = "NerqLogo";
    AboutAlignment alignment = AboutAlignment::Centre;  // of institution, copyright, web and e-mail
    std::string head1;  // the application's title
    std::string head2;  // ending in "°": shown without it; else followed by the program's version
    std::string instit = "Nerq-Projekt";
    std::string copyright;  // "%yyyy%" stands for the program file's year
    std::string www = "https://nerq.example.org";
    std::string eMail;  // the address "?subject=" and the program's name
    std::string helpBtnText = "&Hilfe";
    std::string versionDate;  // the program file's time
    std::string hintEmail;    // empty: "Eine Email an den Programmautor senden..."
    std::string hintWWW;      // empty: "Hier finden Sie weitere Informationen im Internet."
    // Taken from the program file when the component is made.
    int fileYear = 0;
    std::string fileVersion;
};

// The defaults of the running program.
AboutProperties programAboutProperties();

class TAbout : public QObject {
    Q_OBJECT
public:
    explicit TAbout(QWidget* owner = nullptr);

    AboutProperties properties = programAboutProperties();

    // Shows the box modally, centred on the owner's window; true when closed with OK.
    bool Execute();
    // The box that Execute shows, built anew from the properties, for callers that show it
    // themselves.
    std::unique_ptr<QDialog> createBox();

signals:
    // The help button was pressed.
    void helpRequested(int helpContext);

private:
    QWidget* owner_;
};

}  // namespace nerq::widgets
