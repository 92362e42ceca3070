#pragma once
// The course page window: the page's title, its tool bar, the page itself and a status line with
// the problem's countdown. It runs the page's macros (PageActions); what goes to the exercise
// player leaves through `Executor`, so that tests can record it.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "apps/quorel-view/tool_pictures.h"
#include "apps/quorel-view/view_log.h"
#include "viewer/countdown.h"
#include "viewer/page_session.h"
#include "viewer/view_request.h"

class QLabel;
class QProgressBar;
class QScrollArea;
class QToolBar;

namespace nerq::quorelview {

class PageView;

// Sends an execute to the conversation service/topic; the result comes back as a German text
// for the status line when it failed (empty when it went through).
using Executor = std::function<void(const std::string& service, const std::string& topic, const std::string& text,
                                    std::function<void(const std::string& failure)> done)>;

class ViewerWindow : public QMainWindow, public viewer::PageActions {
public:
    ViewerWindow(Executor executor, ViewLog& log);
    ~ViewerWindow() override;

    void setHostId(std::int64_t id) { hostId_ = id; }
    // Size, place and state as the window last had them; shows the window.
    void showAsBefore();
    // A page from the command line or a ShowPg: read and shown.
    void showRequest(const viewer::ViewRequest& request);
    // A page made here (a dictionary article), not read from a file.
    void showArticle(viewer::Page page);
    // QuorelCmd 3: the page file again; false when there is none.
    bool reloadPage();
    // QuorelCmd 2 and 6.
    void timeOver();
    void countdown(std::int64_t lParam);
    // QuorelCmd 1: the player ends; the window closes without telling it again.
    void closeForPlayer();

    const viewer::PageSession* session() const { return session_.get(); }
    const std::string& pageFile() const { return pageFile_; }
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPage(viewer::Page page);
    void buildToolBar();
    QPixmap picture(const std::string& name) const;
    // The status line shows one short line; details go into its tooltip.
    void showStatus(const QString& text, const QString& details = {});

    // PageActions
    void execute(const std::string& service, const std::string& topic, const std::string& text) override;
    void closeWindow() override;
    void openKeyboardTool() override;
    void startProgram(const std::string& program) override;
    void setStatus(const std::string& utf8) override;
    void activateField(std::size_t index) override;
    void showChoices(const std::vector<bool>& states) override;
    void showSolution(const viewer::Page& solution) override;
    void unsupported(const std::string& utf8) override;

    Executor executor_;
    ViewLog& log_;
    std::int64_t hostId_ = 0;
    std::string pageFile_;
    std::string project_;
    std::unique_ptr<CoursePictures> pictures_;
    std::unique_ptr<viewer::PageSession> session_;
    PageView* view_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QScrollArea* area_ = nullptr;
    QLabel* errors_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* countdownBar_ = nullptr;
    viewer::Countdown countdown_;
    bool playerGone_ = false;
};

}  // namespace nerq::quorelview
