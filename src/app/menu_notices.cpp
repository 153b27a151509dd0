/*
 * Shows MainMenu's notice and question windows. Each window lives in one NoticeWindows holder made
 * on first use; it is built when absent and reused afterwards, and each call gives it fresh text
 * or callbacks before it is shown. Most wait over the menu's backdrop, while the roster window's
 * own confirmation (mode 4) and the game-rosters notice wait over the window that asked.
 */
#include "app/main_menu.h"

#include "core/notice_windows.h"
#include "core/window_parts.h"
#include "teams/roster_controller.h"
#include "teams/roster_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tf {

// Every show method reaches its window through here, so the holder exists before any window is
// stored in it.
NoticeWindows& MainMenu::noticeWindows()
{
    if (!notices_)
        notices_ = std::make_unique<NoticeWindows>();
    return *notices_;
}

void MainMenu::showConfirmation(int mode, const NamedText& question, const QString& okCaption,
    std::function<void()> onOk, std::function<void()> onCancel)
{
    ctx_.session.menu.ConfirmBoxMode = mode;
    // The game-wide questions cover the windows behind them; the roster
    // window's own question leaves it usable.
    bool overBackdrop = mode != 4;
    if (overBackdrop)
        showBackdrop();
    NoticeWindows& notices = noticeWindows();
    // A question that went unanswered with its roster window is asked
    // afresh, from a new window that waits over its new caller.
    if (notices.confirmation && !notices.confirmation->isVisible())
        delete notices.confirmation.data();
    // A confirmation still on screen is reused as it stands, so a second question replaces the
    // first one's text and callbacks in place.
    if (!notices.confirmation)
        notices.confirmation = new frmMessageBox2();
    frmMessageBox2* w = notices.confirmation;
    w->Label1->setNamedText(question);
    w->cmdOK->setText(okCaption);
    w->onOk = std::move(onOk);
    w->onCancel = std::move(onCancel);
    if (overBackdrop) {
        showNotice(w, backdrop());
        w->cmdCancel->setFocus();
    } else {
        // It goes with the roster window it asks about.
        serveWindow(w, ctx_.rosters->rosterWindow());
        showNotice(w, ctx_.rosters->rosterWindow());
    }
}

void MainMenu::showMessageBox3(const QString& text, std::function<void()> onOk)
{
    NoticeWindows& notices = noticeWindows();
    if (!notices.box3)
        notices.box3 = new frmMessageBox3();
    notices.box3->Label1->setText(text);
    notices.box3->onOk = std::move(onOk);
    showNotice(notices.box3, backdrop());
}

void MainMenu::showMessageBox4(std::function<void()> onOk)
{
    NoticeWindows& notices = noticeWindows();
    if (!notices.box4)
        notices.box4 = new frmMessageBox4();
    notices.box4->onOk = std::move(onOk);
    showNotice(notices.box4, backdrop());
}

void MainMenu::showMessageBoxSelectTeams(std::function<void()> onOk, std::function<void()> onReturn)
{
    NoticeWindows& notices = noticeWindows();
    if (!notices.selectTeams)
        notices.selectTeams = new frmMessageBoxSelectTeams();
    notices.selectTeams->onOk = std::move(onOk);
    // An empty onReturn is replaced by one that brings back the backdrop and the main menu, so
    // Return with no action from the caller goes back to the menu.
    if (!onReturn)
        onReturn = [this] {
            showBackdrop();
            showMenu();
        };
    notices.selectTeams->onReturn = std::move(onReturn);
    showNotice(notices.selectTeams, backdrop());
}

void MainMenu::bringWaitingNoticesForward()
{
    // Raises each notice the holder lists as waiting, in the list's order.
    for (QWidget* w : noticeWindows().waiting())
        showInFront(w);
}

void MainMenu::showMustCreateGameRosters(QWidget* over)
{
    NoticeWindows& notices = noticeWindows();
    if (!notices.mustCreateGameRosters) {
        notices.mustCreateGameRosters = std::make_unique<frmmustcreategamerosters>();
        frmmustcreategamerosters* w = notices.mustCreateGameRosters.get();
        // Connected only when the window is first made, so repeated calls never stack a second
        // handler; the button opens the game rosters and then hides the notice, which is kept for
        // reuse.
        connect(w->cmdCreateGameRosters, &QPushButton::clicked, this, [this, w] {
            cmdStartingLineupsClick();
            w->hide();
        });
    }
    frmmustcreategamerosters* w = notices.mustCreateGameRosters.get();
    w->adjustSize();
    // Sized to its current content, then locked at that size.
    w->setFixedSize(w->sizeHint());
    // A fixed place near the top of the screen, over the window that asked.
    QRect area = (over ? over->screen() : w->screen())->availableGeometry();
    // Centred across the screen's free area and one eighth of the way down: on a 1920 by 1080 area
    // at the origin, a notice 600 wide lands at x 660, y 135.
    w->move(area.left() + (area.width() - w->width()) / 2, area.top() + area.height() / 8);
    if (over)
        serveWindow(w, over);
    showInFront(w);
}

} // namespace tf
