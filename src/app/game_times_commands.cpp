/*
 * Keeps the game's start and end times in step between the main menu's controls, the session's
 * GameTimes and their two files, and mirrors each change in the print checklist. Every command
 * builds a TimeSide for one time, binding that side's button, box and label to member pointers
 * into GameTimes and to that side's save and read functions. This lets stamp, clear and loadTime
 * serve both sides with one body. Building either side first connects both boxes' textChanged
 * signals; after that, any text put in a box is stored and saved at once, whether typed or set by
 * these commands.
 */
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/game_times.h"
#include "print/print_controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

namespace tf {

namespace {

// One of the two times: its main-menu controls, its value and its file.
struct TimeSide {
    QPushButton* stamp;
    QLineEdit* box;
    QLabel* label;
    // Member pointers pick this side's fields, which are read and written as times.*side.text and
    // the like.
    std::string GameTimes::*text;
    bool GameTimes::*set;
    bool GameTimes::*held;
    bool (*save)(const DataStore&, const GameTimes&);
    bool (*read)(const DataStore&, GameTimes&);
};

// The checklist's boxes and buttons show the times as the menu's do.
void showInChecklist(Context& ctx)
{
    if (ctx.print)
        ctx.print->showGameTimes();
}

// Each change of a box's text stores it and marks it held. It then saves the whole GameTimes
// through the side's save function, whose result is not checked.
void boxChanged(Context& ctx, std::string GameTimes::*value, bool GameTimes::*held,
    bool (*save)(const DataStore&, const GameTimes&), const QString& text)
{
    GameTimes& times = ctx.session.teams.times;
    times.*value = text.toStdString();
    times.*held = true;
    save(ctx.store, times);
    showInChecklist(ctx);
}

// The main menu's two boxes save every change; connected on first use, as
// the boxes stay hidden until a time is stamped or loaded.
frmMain* withBoxes(Context& ctx, frmMain* w)
{
    // A property on the window records that the boxes are connected, so later calls of startSide
    // or endSide never connect them twice.
    if (!w->property("gameTimeBoxesConnected").toBool()) {
        w->setProperty("gameTimeBoxesConnected", true);
        QObject::connect(w->txtStartTime, &QLineEdit::textChanged, w, [&ctx](const QString& text) {
            boxChanged(ctx, &GameTimes::GameStartTime, &GameTimes::startHeld, SaveGameStartTime, text);
        });
        QObject::connect(w->txtEndTime, &QLineEdit::textChanged, w, [&ctx](const QString& text) {
            boxChanged(ctx, &GameTimes::GameEndTime, &GameTimes::endHeld, SaveGameEndTime, text);
        });
    }
    return w;
}

TimeSide startSide(Context& ctx, frmMain* menu)
{
    frmMain* w = withBoxes(ctx, menu);
    return {w->cmdStartTime, w->txtStartTime, w->Label6, &GameTimes::GameStartTime, &GameTimes::startSet,
        &GameTimes::startHeld, SaveGameStartTime, ReadGameStartTime};
}

TimeSide endSide(Context& ctx, frmMain* menu)
{
    frmMain* w = withBoxes(ctx, menu);
    return {w->cmdEndTime, w->txtEndTime, w->Label17, &GameTimes::GameEndTime, &GameTimes::endSet,
        &GameTimes::endHeld, SaveGameEndTime, ReadGameEndTime};
}

void stamp(Context& ctx, const TimeSide& side)
{
    GameTimes& times = ctx.session.teams.times;
    // The clock label shows exactly this text.
    if (auto text = ClockTimeText(longTimeText(ctx.clock.now()))) {
        // setText fires the connected textChanged, so boxChanged has already stored and saved this
        // text before the next lines repeat it.
        side.box->setText(QString::fromStdString(*text));
        times.*side.text = *text;
        times.*side.held = true;
    }
    // Even when no clock text comes back, the side is marked set and its box shown with whatever
    // text it already held.
    times.*side.set = true;
    side.stamp->hide();
    side.box->show();
    side.label->show();
    side.save(ctx.store, times);
    showInChecklist(ctx);
}

void clear(Context& ctx, const TimeSide& side)
{
    GameTimes& times = ctx.session.teams.times;
    times.*side.text = std::string();
    times.*side.held = true;
    side.save(ctx.store, times);
    times.*side.set = false;
    side.stamp->show();
    side.box->hide();
    // Emptying the box fires boxChanged, which saves the empty text a second time.
    side.box->setText(QString());
    showInChecklist(ctx);
}

void loadTime(Context& ctx, const TimeSide& side)
{
    GameTimes& times = ctx.session.teams.times;
    if (!side.read(ctx.store, times))
        return; // written anew from memory; the controls stay as they are
    // A time read back empty shows the stamp button again in place of the box.
    if ((times.*side.text).empty()) {
        times.*side.set = false;
        side.box->hide();
        side.stamp->show();
        showInChecklist(ctx);
        return;
    }
    times.*side.set = true;
    side.stamp->hide();
    side.box->show();
    side.box->setText(QString::fromStdString(times.*side.text));
    side.label->show();
    showInChecklist(ctx);
}

} // namespace

void MainMenu::StampGameStartTime() { tf::stamp(ctx_, startSide(ctx_, window())); }
void MainMenu::StampGameEndTime() { tf::stamp(ctx_, endSide(ctx_, window())); }
void MainMenu::ClearGameStartTime() { tf::clear(ctx_, startSide(ctx_, window())); }
void MainMenu::ClearGameEndTime() { tf::clear(ctx_, endSide(ctx_, window())); }
void MainMenu::LoadGameStartTime() { loadTime(ctx_, startSide(ctx_, window())); }
void MainMenu::LoadGameEndTime() { loadTime(ctx_, endSide(ctx_, window())); }

// The box's textChanged handler saves the new text as well as showing it.
void MainMenu::setStartTimeBox(const QString& text) { startSide(ctx_, window()).box->setText(text); }
void MainMenu::setEndTimeBox(const QString& text) { endSide(ctx_, window()).box->setText(text); }

void MainMenu::cmdStartTimeClick() { StampGameStartTime(); }
void MainMenu::cmdEndTimeClick() { StampGameEndTime(); }

} // namespace tf
