/*
 * Builds three small windows for team handling: a question before removing a team, a help page on
 * naming teams, and a red hint showing the chosen gender, age and level. The first two share their
 * setup through dialogWindow, while the hint sets its own frameless tool flags so it never takes
 * focus. The question label and the three value labels start empty here.
 */
#include "teams/team_dialogs.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {
const QColor kPaleYellow(255, 255, 128);

// Gives both dialogs the same object-name pattern, title, flags and colours.
void dialogWindow(QWidget* w, const char* name)
{
    w->setObjectName(name);
    w->setWindowTitle("Tally Forge");
    // They wait over the backdrop, named as they are shown.
    w->setWindowFlags(titledWithoutButtons(Qt::Dialog));
    ui::paint(w, ui::kBlack, ui::kWhite);
}
} // namespace

frmRemoveTeam::frmRemoveTeam(QWidget* parent) : QWidget(parent)
{
    dialogWindow(this, "frmRemoveTeam");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(30, 24, 30, 24);
    column->setSpacing(20);
    // The box keeps its size for a long team name, which is drawn smaller.
    Label1 = ui::wrappedNameLabel(this, "Label1", 19.8, ui::kGreen, 3);
    Label1->setAlignment(Qt::AlignCenter);
    // The minimum width keeps the dialog from narrowing around a short question.
    Label1->setMinimumWidth(460);
    column->addWidget(Label1);
    auto* row = new QHBoxLayout;
    cmdCancel = ui::button(this, "cmdCancel", "&Cancel", ui::kLightRed, 16.8);
    cmdRemoveTeam = ui::button(this, "cmdRemoveTeam", "&Remove Team", ui::kLightBlue, 16.8);
    row->addWidget(cmdCancel);
    row->addStretch();
    row->addWidget(cmdRemoveTeam);
    column->addLayout(row);
}

frmNameHelp::frmNameHelp(QWidget* parent) : QWidget(parent)
{
    dialogWindow(this, "frmNameHelp");
    const char* paragraphs[] = {
        "Each team must have its own roster, therefore, each team must have its own identity.",
        "Some communities like Brennick may have several teams, but \"Brennick\" needs to appear only one time "
        "in the list of \"Available Teams\".  Exceptions may be like \"Brennick Red\" and \"Brennick Black\".",
        "To select the Brennick \"Pee Wee A\" team, select \"Youth\", \"Pee Wees\", \"A\" before selecting "
        "\"Brennick\".",
        "To select the Brennick \"Bantam B\" team, select \"Youth\", \"Bantam\", \"B\" and then select Brennick.",
        "For a Willmar boys high school game, add \"Willmar\" to the list of teams and then select \"Boys\", "
        "\"High School\", \"Regular Season/Playoffs\" and then select \"Willmar\".",
        "For a Brennick Central boys high school game, add \"Brennick Central\" to the list of teams and then "
        "select \"Boys\", \"High School\", \"Regular Season/Playoffs\" and then select \"Brennick Central\".",
        "If an \"A\" youth team plays a youth \"AA\" team,  you may consider it to be an \"A\" game.  Add a \"AA\" "
        "team such as \"Brennick AA\" but you may keep using the level as \"A\".",
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(30, 20, 30, 20);
    column->setSpacing(12);
    int n = 1;
    for (const char* text : paragraphs) {
        auto* p = ui::label(this, text, 13.8, ui::kGreen);
        // The seven paragraphs become Label1 to Label7, in this order.
        p->setObjectName(QString("Label%1").arg(n++));
        p->setWordWrap(true);
        // Word wrap with a fixed width gives every paragraph the same line length.
        p->setFixedWidth(680);
        column->addWidget(p);
    }
    cmdExit = ui::button(this, "cmdExit", "Exit", ui::kLightBlue, 13.8);
    // Exit is centred under the text and keeps its own width.
    column->addWidget(cmdExit, 0, Qt::AlignHCenter);
}

frmVerifyTeams::frmVerifyTeams(QWidget* parent) : QWidget(parent)
{
    // Unlike the two dialogs, this hint has no title and its own colours, so dialogWindow is not
    // used.
    setObjectName("frmVerifyTeams");
    // A hint of the Teams window, in front of that window only; it never
    // takes the keyboard.
    setWindowFlags(frameless(Qt::Tool) | Qt::WindowDoesNotAcceptFocus);
    // Qt::WindowDoesNotAcceptFocus keeps it from taking focus once shown; this attribute keeps
    // show() itself from activating it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ui::paint(this, ui::kRed, ui::kWhite);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 10, 16, 12);
    auto* title = ui::label(this, "You Have Chosen:", 18, kPaleYellow, true, true);
    title->setObjectName("Label1");
    grid->addWidget(title, 0, 0, 1, 2);
    const char* captions[] = {"Gender:", "Age:", "Level:"};
    // The three arrays are read by the same index, so the captions, the members assigned through
    // these pointers and their object names must stay in the same order. Rows 1 to 3 sit below the
    // title on row 0.
    QLabel** values[] = {&lblGender, &lblAge, &lblLevel};
    const char* names[] = {"lblGender", "lblAge", "lblLevel"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(ui::label(this, captions[i], 13.8, ui::kWhite), i + 1, 0);
        *values[i] = ui::label(this, "", 13.8, ui::kYellow);
        (*values[i])->setObjectName(names[i]);
        grid->addWidget(*values[i], i + 1, 1);
    }
}

} // namespace tf
