#pragma once

#include "core/context.h"

#include <QObject>

class QWidget;

namespace tf {

// The pregame rosters sheet, the pregame lineups sheet and the game
// worksheet, printed through the printer dialog, and the operations other
// windows call on them.
class PrintoutController : public QObject {
    Q_OBJECT
public:
    explicit PrintoutController(Context& ctx);
    ~PrintoutController() override;

    // The pregame rosters sheet of both teams, with the printer dialog shown
    // over `dialogParent` (the roster window's own, or the main menu's). The
    // backdrop and the main menu are shown before the dialog and again after
    // the sheet, so the user ends on the main menu.
    void PrintPregameRosters(QWidget* dialogParent);
    // The pregame lineups sheet; the backdrop and the main menu are shown
    // again after it.
    void PrintPregameLineups(QWidget* dialogParent);
    // The blank game worksheet; the main menu stays as it was.
    void PrintGameWorksheet(QWidget* dialogParent);

private:
    Context& ctx_;
};

} // namespace tf
