/*
 * Drives the main menu through the app fixture. Each test starts with the menu loaded and shown,
 * then clicks its commands or calls its handlers and checks session fields, files in the work
 * folder, widget palettes and geometry. The colour chooser is answered from a zero-delay timer
 * queued before the command that opens it, so the answer runs inside the chooser's own modal loop.
 * The layout and drawing checks set fixed window sizes, compare each control's geometry with its
 * size hint, and compare grabbed pixels with exact colours.
 */
#include "app/menu_look.h"
#include "core/window_style.h"
#include "log/score.h"
#include "setup/period_lengths_window.h"
#include "setup/setup_controller.h"
#include "support/app_fixture.h"
#include "support/pictures.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace tf {
namespace {

using test::quotedLines;

class MainMenuWindow : public test::AppFixture {
protected:
    void SetUp() override
    {
        app.menu().load();
        app.menu().showMenu();
    }

    // Answers the colour chooser that the next command opens: a colour, or
    // cancel; records the colour it started on. The answer goes with the
    // menu, so that one never given cannot reach a later test.
    void answerChooser(std::optional<QColor> color)
    {
        // The zero-delay timer fires once control reaches an event loop, which is the modal loop
        // of the chooser opened by the next command. The menu is the timer's context, so if the
        // menu is destroyed before the timer fires, the lambda never runs.
        QTimer::singleShot(0, menu(), [this, color] {
            // The chooser is found by object name among the menu's children. A failed assertion
            // returns only from this lambda, not from the test.
            auto* dialog = menu()->findChild<QColorDialog*>("cdbDialog2");
            ASSERT_NE(dialog, nullptr);
            // Read before any change, so tests can check which colour the chooser was seeded with.
            startedOn = dialog->currentColor();
            // An empty optional means cancel: rejecting closes the chooser with no colour chosen.
            if (!color)
                return dialog->reject();
            dialog->setCurrentColor(*color);
            dialog->accept();
        });
    }

    QColor captionColor(const char* panel)
    {
        // Each panel's caption is a label named after the panel with "Caption" appended; its text
        // colour is the palette's WindowText role.
        auto* caption = menu()->findChild<QLabel*>(QString(panel) + "Caption");
        return caption->palette().color(QPalette::WindowText);
    }

    // Set by the chooser answer; it holds an invalid colour until a chooser has been answered.
    QColor startedOn;
};

TEST_F(MainMenuWindow, ColoursComeFromTheChooserAndAreSavedAsColourNumbers)
{
    // Green is chosen as the background. The saved number fits red + 256×green + 65536×blue: 0 +
    // 128×256 + 0 = 32768. Both the pregame panel and the score label take the new background.
    answerChooser(QColor(0, 128, 0));
    app.menu().cmdBackColorsClick();
    EXPECT_EQ(startedOn, QColor(0, 0, 0)) << "black at its first use";
    EXPECT_EQ(session.colors.MenuBackColor, "32768");
    EXPECT_EQ(menu()->fraPregame->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(menu()->Label1->palette().color(QPalette::Window), QColor(0, 128, 0));

    // The same green as text equals the background, so it is refused with a notice; nothing is
    // stored and the captions stay white.
    answerChooser(QColor(0, 128, 0));
    app.menu().cmdForeColorsClick();
    EXPECT_EQ(startedOn, QColor(0, 128, 0)) << "it starts on the colour it last returned";
    EXPECT_EQ(prompts.notices, std::vector<std::string>{"Text Color Cannot Equal Background Color"});
    EXPECT_EQ(session.colors.MenuTextColor, "");
    EXPECT_EQ(captionColor("fraPregame"), ui::kWhite);

    // Cancelling adds no notice and leaves the text colour empty.
    answerChooser(std::nullopt);
    app.menu().cmdForeColorsClick();
    EXPECT_EQ(prompts.notices.size(), 1u) << "cancelling chooses nothing";
    EXPECT_EQ(session.colors.MenuTextColor, "");

    // Yellow as text gives 255 + 255×256 = 65535. All six panel captions and the period label turn
    // yellow.
    answerChooser(QColor(255, 255, 0));
    app.menu().cmdForeColorsClick();
    EXPECT_EQ(session.colors.MenuTextColor, "65535");
    for (const char* panel : {"fraPregame", "fraDuringPeriods", "fraBetweenPeriods", "fraDisplays", "fraPrintouts",
             "fraAnnouncing"})
        EXPECT_EQ(captionColor(panel), ui::kYellow) << panel;
    EXPECT_EQ(menu()->lblPeriod->palette().color(QPalette::WindowText), ui::kYellow);

    // Yellow as background now equals the text colour, so the second notice comes and the
    // background stays green.
    answerChooser(QColor(255, 255, 0));
    app.menu().cmdBackColorsClick();
    ASSERT_EQ(prompts.notices.size(), 2u);
    EXPECT_EQ(prompts.notices.back(), "Background Color Cannot Equal Text Color");
    EXPECT_EQ(session.colors.MenuBackColor, "32768");

    // The colour file holds two quoted lines, background then text. It keeps empty values until
    // Save, so choosing colours alone writes nothing.
    EXPECT_EQ(work.read("app.path TF02/Game/TFColors.dat"), quotedLines({"", ""})) << "nothing saved yet";
    app.menu().cmdSaveColorsClick();
    EXPECT_EQ(work.read("app.path TF02/Game/TFColors.dat"), quotedLines({"32768", "65535"}));
}

TEST_F(MainMenuWindow, TheTimeoutCountsDownAndEndsOnTheMenu)
{
    frmMain* m = menu();
    // Starting the timeout runs Timer2, swaps the Time Out button for Stop, and shows an empty
    // countdown label until the first tick.
    app.menu().cmdTimeOutClick();
    EXPECT_TRUE(m->Timer2->isActive());
    EXPECT_TRUE(m->cmdStopTimer->isVisible());
    EXPECT_FALSE(m->cmdTimeOut->isVisible());
    EXPECT_TRUE(m->lblTimeOutTimer->isVisible());
    EXPECT_EQ(m->lblTimeOutTimer->text(), "");
    // Ticks are driven by hand rather than waiting on the timer. The first tick shows 59 on the
    // label and in the penalty window's entry label.
    app.menu().timeoutTick();
    EXPECT_EQ(m->lblTimeOutTimer->text(), "59");
    EXPECT_EQ(session.menu.timeout.entryLabels[kPenaltyWindow].text, "Timer is Running: 59");

    while (session.menu.timeout.TimeoutCountdown > 30)
        app.menu().timeoutTick();
    // Stopping at 30 only hides the countdown and brings back Time Out; the timer keeps counting.
    app.menu().cmdStopTimerClick();
    EXPECT_TRUE(m->cmdTimeOut->isVisible());
    EXPECT_FALSE(m->cmdStopTimer->isVisible());
    EXPECT_FALSE(m->lblTimeOutTimer->isVisible());
    EXPECT_TRUE(m->Timer2->isActive()) << "the count goes on unseen";

    // Hidden first, so the test can see the end of the countdown show the overtime button again.
    m->cmdOvertime->hide();
    while (session.menu.timeout.TimeoutCountdown > 0)
        app.menu().timeoutTick();
    EXPECT_EQ(m->lblTimeOutTimer->text(), "End Time Out");
    // Past zero, ticking goes on until the timer stops itself. At that point the count is -5, the
    // label is empty, and overtime is shown and enabled.
    while (m->Timer2->isActive())
        app.menu().timeoutTick();
    EXPECT_EQ(session.menu.timeout.TimeoutCountdown, -5);
    EXPECT_EQ(m->lblTimeOutTimer->text(), "");
    EXPECT_TRUE(m->cmdOvertime->isVisible());
    EXPECT_TRUE(m->cmdOvertime->isEnabled());
}

TEST_F(MainMenuWindow, EachPeriodLightWritesTheCurrentPeriodFile)
{
    QPushButton* lights[] = {menu()->opt1light, menu()->opt2light, menu()->opt3light};
    // The lights are clicked out of order (3, 1, 2), so each step proves the file was overwritten
    // and the previously lit light went grey.
    for (int period : {3, 1, 2}) {
        lights[period - 1]->click();
        EXPECT_EQ(session.CurrentPeriod, std::to_string(period));
        EXPECT_EQ(work.read("app.path TF02/Game/TFPeriodsDefault.dat"), quotedLines({std::to_string(period)}));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ui::buttonColor(lights[i]), i == period - 1 ? ui::kGreen : ui::kGrey)
                << period << " " << i;
    }
    // The OT light leaves the period file at 2 and the second light green, and opens setup's
    // period-lengths window instead.
    menu()->optOTlight->click();
    EXPECT_EQ(work.read("app.path TF02/Game/TFPeriodsDefault.dat"), quotedLines({"2"}));
    EXPECT_EQ(ui::buttonColor(menu()->opt2light), ui::kGreen);
    ASSERT_NE(ctx().setup->periodLengthsWindow(), nullptr) << "the OT light opens the overtime setup";
    EXPECT_TRUE(ctx().setup->periodLengthsWindow()->isVisible());
}

TEST_F(MainMenuWindow, TheHintWindowFloatsWithItsTextInFrontOfTheWindowThatShowsIt)
{
    QWidget owner;
    owner.show();
    // The hint must be transient for the window passed in, not kept on top of every window.
    app.menu().showHint("DOUBLE MINORS must be entered as two separate minor penalties", &owner);
    QWidget* hint = test::shownWindow("frmRememberLevelandAge");
    ASSERT_NE(hint, nullptr) << "shown";
    EXPECT_FALSE(hint->windowFlags() & Qt::WindowStaysOnTopHint) << "not in front of every window";
    EXPECT_EQ(hint->windowHandle()->transientParent(), owner.windowHandle());
    auto* label = hint->findChild<QLabel*>("Label1");
    EXPECT_EQ(label->text(), "DOUBLE MINORS must be entered as two separate minor penalties");
    // heightForWidth at the label's own width gives the height the wrapped text needs; the label
    // must be at least that tall.
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the text fits";
    app.menu().hideHint();
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(label->text(), "DOUBLE MINORS must be entered as two separate minor penalties");

    // It goes with the window that showed it, and follows the next one.
    app.menu().showHint("first", &owner);
    // Hiding the owner hides the hint with it.
    owner.hide();
    EXPECT_FALSE(hint->isVisible());
    // Showing the hint for another window moves its transient parent there, so the first owner's
    // later show and hide no longer affect it.
    app.menu().showHint("second", menu());
    EXPECT_EQ(hint->windowHandle()->transientParent(), menu()->windowHandle());
    owner.show();
    owner.hide();
    EXPECT_TRUE(hint->isVisible()) << "the first window no longer owns it";
}

// Every control in view lies inside the window, shows its whole caption and
// overlaps no panel it does not belong to.
void expectLaidOut(frmMain* m, const QSize& size)
{
    // Every rectangle is mapped into the menu's coordinates so it can be compared with the menu's
    // own rect.
    const QRect inside = m->rect();
    QList<QFrame*> panels = {m->fraPregame, m->fraDuringPeriods, m->fraBetweenPeriods, m->fraDisplays,
        m->fraPrintouts, m->fraAnnouncing};
    for (QFrame* panel : panels) {
        EXPECT_TRUE(panel->isVisible()) << panel->objectName().toStdString();
        QRect area(panel->mapTo(m, QPoint(0, 0)), panel->size());
        EXPECT_TRUE(inside.contains(area)) << panel->objectName().toStdString() << " at " << size.width();
        // Each pair of panels is checked in both orders, so one overlap is reported twice.
        for (QFrame* other : panels)
            if (other != panel)
                EXPECT_FALSE(area.intersects(QRect(other->mapTo(m, QPoint(0, 0)), other->size())))
                    << panel->objectName().toStdString() << " and " << other->objectName().toStdString();
        auto* caption = panel->findChild<QLabel*>(panel->objectName() + "Caption");
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
    }
    // Only visible buttons are checked. Each must lie inside the window and be at least its size
    // hint in both directions, so its caption is not cut.
    for (QPushButton* b : m->findChildren<QPushButton*>()) {
        if (!b->isVisible())
            continue;
        QRect area(b->mapTo(m, QPoint(0, 0)), b->size());
        EXPECT_TRUE(inside.contains(area)) << b->objectName().toStdString() << " at " << size.width();
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString() << " at " << size.width();
        EXPECT_GE(b->height(), b->sizeHint().height()) << b->objectName().toStdString() << " at " << size.width();
    }
    // These labels must be tall enough for their wrapped text at their current width.
    for (QLabel* l : {static_cast<QLabel*>(m->Label1), m->Label4, m->Label5, m->Label19, m->lblDate, m->lblTime}) {
        QRect area(l->mapTo(m, QPoint(0, 0)), l->size());
        EXPECT_TRUE(inside.contains(area)) << l->objectName().toStdString() << " at " << size.width();
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->objectName().toStdString();
    }
}

TEST_F(MainMenuWindow, ShowsAllItsPanelsWithReadableCaptionsAtEachScreenSize)
{
    frmMain* m = menu();
    // As in a game: every command usable, the teams on the score line, the
    // timeout counting and the game start time stamped.
    for (QPushButton* b : m->findChildren<QPushButton*>())
        b->setEnabled(true);
    // Two team names and a score on the score line make the label wider than at start.
    app.menu().setScoreLine(ScoreLineText(TeamNames{"Wolf Lake Falls", "Moose River"}, 3, 2));
    // Starting the timeout and ticking once shows the countdown controls, so they take part in the
    // layout.
    app.menu().cmdTimeOutClick();
    app.menu().timeoutTick();
    m->cmdStartTime->hide();
    m->Label6->show();
    m->txtStartTime->show();
    m->txtStartTime->setText("7:05PM");
    // 1280 x 720: a 1280 x 800 screen less a title bar and a task bar.
    for (QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1280, 720)}) {
        m->showNormal();
        m->setFixedSize(size);
        // Processing events lets each size's layout settle before the picture is saved and the
        // geometry is checked.
        QApplication::processEvents();
        m->grab().save(test::picturePath(QString("main_menu_%1x%2.png").arg(size.width()).arg(size.height())));
        expectLaidOut(m, size);
    }
}

// The face of a button is drawn in the very colour given, not a shade of it.
TEST_F(MainMenuWindow, ButtonsAreDrawnInTheirSolidColours)
{
    frmMain* m = menu();
    m->setFixedSize(1280, 800);
    // Enabled so the rosters button is drawn with its own colour in the comparison.
    m->cmdRosters->setEnabled(true);
    QApplication::processEvents();
    struct Face {
        QPushButton* button;
        QColor color;
    };
    // The expected colours are exact RGB values; a gradient or shaded face would fail the exact
    // compare.
    const Face faces[] = {
        {m->cmdEnd, QColor(255, 255, 0)},
        {m->opt1light, QColor(0, 255, 0)},
        {m->opt2light, QColor(192, 192, 192)},
        {m->cmdRosters, QColor(192, 192, 255)},
    };
    for (const Face& f : faces) {
        QImage face = f.button->grab().toImage();
        // Inside the border, beside the caption.
        EXPECT_EQ(face.pixelColor(6, face.height() / 2), f.color) << f.button->objectName().toStdString();
    }
}

} // namespace
} // namespace tf
