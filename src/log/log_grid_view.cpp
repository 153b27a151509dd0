/*
 * Builds the scrolling grid of editable game log cells and the window frame both log windows
 * share. LogGridView lays out a title row, a header row taken from kColumns and
 * GameLogGrid::kLines rows of line edits. It reports each typed change through cellEdited with the
 * flat cell index, and showGrid copies a GameLogGrid back into the edits. LogGridWindow owns one
 * view, binds its Text1 to the view's array and creates the common buttons and labels. It leaves
 * their layout to placeButtons, which a subclass calls after creating its own left-hand widgets.
 */
#include "log/log_grid_view.h"

#include "core/window_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

// One grid column: the Label1 slot its header takes, the header text, and a width used both as the
// column's minimum width and as its stretch factor.
struct Column {
    int header; // index into Label1
    const char* caption;
    int width;
};

// Label1(1) is the "Automatically Saved" note of the windows, so the
// headers skip it.
const Column kColumns[GameLogGrid::kColumns] = {
    {0, "Team", 46},
    {2, "Player", 170},
    {3, "Type  (Length)", 190},
    {4, "Per", 40},
    {5, "Time", 54},
    {6, "Team", 46},
    {7, "Type", 50},
    {8, "Goal Scorer", 170},
    {9, "Assist #1", 150},
    {10, "Assist #2", 150},
};

constexpr int kRowHeight = 20;

} // namespace

LogGridView::LogGridView(QWidget* parent) : QScrollArea(parent)
{
    setObjectName("LogGrid");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    auto* content = new QWidget;
    ui::paint(content, ui::kBlack, ui::kYellow);
    ui::paint(viewport(), ui::kBlack, ui::kYellow);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 0, 4, 4);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);

    Label2 = ui::label(content, "Penalties", 12, ui::kGreen);
    Label2->setObjectName("Label2");
    Label5 = ui::label(content, "Goals Scored", 12, ui::kGreen);
    Label5->setObjectName("Label5");
    // Title row 0: "Penalties" spans columns 0 to 2 and "Goals Scored" spans columns 5 to 9;
    // columns 3 and 4 have no title.
    grid->addWidget(Label2, 0, 0, 1, 3, Qt::AlignHCenter);
    grid->addWidget(Label5, 0, 5, 1, 5, Qt::AlignHCenter);

    // Header row 1: the header for layout column i is stored in Label1[kColumns[i].header], so
    // slot 1 is never filled here. Using the width as the stretch too keeps the columns'
    // proportions when the area widens.
    for (int column = 0; column < GameLogGrid::kColumns; ++column) {
        const Column& c = kColumns[column];
        auto* header = ui::label(content, c.caption, 11, ui::kWhite);
        header->setObjectName(QString("Label1(%1)").arg(c.header));
        Label1[c.header] = header;
        grid->addWidget(header, 1, column, Qt::AlignLeft | Qt::AlignBottom);
        grid->setColumnMinimumWidth(column, c.width);
        grid->setColumnStretch(column, c.width);
    }

    const QString cellStyle = "QLineEdit { background: black; color: yellow; border: 1px solid rgb(64,64,64); "
                              "padding: 0px 2px; }";
    for (int cell = 0; cell < GameLogGrid::kCells; ++cell) {
        auto* edit = new QLineEdit(content);
        edit->setObjectName(QString("Text1(%1)").arg(cell));
        edit->setFont(ui::timesFont(11));
        edit->setStyleSheet(cellStyle);
        edit->setFixedHeight(kRowHeight);
        edit->setMinimumWidth(kColumns[cell % GameLogGrid::kColumns].width);
        Text1[cell] = edit;
        grid->addWidget(edit, 2 + cell / GameLogGrid::kColumns, cell % GameLogGrid::kColumns);
        // Only textEdited is forwarded, so setText from showGrid does not come back as an edit;
        // the lambda captures cell by value, so each edit reports its own index.
        connect(edit, &QLineEdit::textEdited, this, [this, cell](const QString& text) { emit cellEdited(cell, text); });
    }
    // A stretching row below the last data line keeps the rows packed at the top when the area is
    // taller than the grid.
    grid->setRowStretch(2 + GameLogGrid::kLines, 1);
    setWidget(content);
}

void LogGridView::showGrid(const GameLogGrid& grid)
{
    for (int cell = 0; cell < GameLogGrid::kCells; ++cell) {
        QString text = QString::fromStdString(grid.cells[cell]);
        // Only cells whose text differs are written, so an edit being typed into keeps its cursor;
        // the cursor is then moved to position 0 so a long entry shows its start.
        if (Text1[cell]->text() != text) {
            Text1[cell]->setText(text);
            Text1[cell]->setCursorPosition(0);
        }
    }
}

QLabel* hintAreaAround(QWidget* parent, const char* name, QWidget* inside, int margin)
{
    auto* area = new QLabel(parent);
    area->setObjectName(name);
    // Mouse tracking gives the label move events without a button held, which the overflow
    // window's event filter turns into signals.
    area->setMouseTracking(true);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(inside);
    // A label sizes itself by its text; this one must hold its button.
    area->setMinimumSize(layout->sizeHint());
    return area;
}

// Text1 can be bound to grid->Text1 in the initializer list because grid is declared, and so
// initialized, before Text1.
LogGridWindow::LogGridWindow(const char* name, const QString& title, const QString& clearCaption,
    const QString& retrieveCaption, QWidget* parent)
    : QWidget(parent), grid(new LogGridView(this)), Text1(grid->Text1)
{
    setObjectName(name);
    setWindowTitle(title);
    ui::paint(this, ui::kBlack, ui::kYellow);
    Label3 = ui::label(this, title, 20, ui::kYellow);
    Label3->setObjectName("Label3");
    cmdClear = ui::button(this, "cmdClear", clearCaption, ui::kLightBlue, 12);
    cmdRetrieve = ui::button(this, "cmdRetrieve", retrieveCaption, ui::kLightBlue, 12);
    cmdRetrieve->setToolTip("Retrieve and Display the  Last Items That Were Saved");
    cmdReturn = ui::button(this, "cmdReturn", "&Return to Main Menu", ui::kYellow, 14);
    Label7 = hintAreaAround(this, "Label7", cmdReturn, 8);
    Label1_1 = ui::label(this, "Automatically Saved", 12, ui::kYellow);
    Label1_1->setObjectName("Label1(1)");
    // The window's "Automatically Saved" label fills the header slot the view leaves empty, so
    // every Label1 index refers to a label.
    grid->Label1[1] = Label1_1;
    // The text is black on the black window, so the placeholder caption does not show; mouse
    // tracking lets it receive pointer moves.
    Label4 = ui::label(this, "Label4", 10, ui::kBlack);
    Label4->setObjectName("Label4");
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setMouseTracking(true);
}

// The method installs the window's top-level layout, so it belongs in a subclass constructor and
// runs once. The widgets passed in go at the left of the button row, then a stretch pushes
// "Automatically Saved" and the return column to the right.
void LogGridWindow::placeButtons(std::initializer_list<QWidget*> left)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 8);
    column->setSpacing(4);
    column->addWidget(Label3, 0, Qt::AlignHCenter);
    column->addWidget(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    for (QWidget* w : left)
        buttons->addWidget(w, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    buttons->addWidget(Label1_1, 0, Qt::AlignVCenter);
    auto* returnColumn = new QVBoxLayout;
    returnColumn->setSpacing(0);
    returnColumn->addWidget(Label7);
    returnColumn->addWidget(Label4);
    buttons->addLayout(returnColumn);
    column->addLayout(buttons);
}

} // namespace tf
