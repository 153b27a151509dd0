/*
 * Provides the widget helpers shared by the scoring entry windows: yellow selection lists and the
 * entries they hold, reading and setting the choice, side radio options with fitted captions, the
 * timeout label, and red or red-and-blue frames around buttons. A list's choice counts only when
 * its current item is also selected. chooseText and clearChoice therefore always set both
 * together, so chosenText and storeChosenPeriod see the same choice.
 */
#include "scoring/entry_lists.h"

#include "core/current_period.h"
#include "core/timeout.h"
#include "core/window_style.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tf::ui {

QStringList periodLabels()
{
    // Fourteen labels in all: 1, 2, 3, OT, then OT2 to OT11.
    QStringList labels = {"1", "2", "3", "OT"};
    for (int n = 2; n <= 11; ++n)
        labels << QString("OT%1").arg(n);
    return labels;
}

// Returns highest + 1 entries; a negative highest gives an empty list.
QStringList minuteEntries(int highest)
{
    QStringList entries;
    for (int m = 0; m <= highest; ++m)
        entries << QString::number(m);
    return entries;
}

QStringList secondEntries()
{
    QStringList entries;
    // Width 2 with a '0' fill, so 5 becomes "05".
    for (int s = 0; s < 60; ++s)
        entries << QString("%1").arg(s, 2, 10, QChar('0'));
    return entries;
}

QListWidget* entryList(QWidget* parent, const char* name, const QStringList& entries, double points)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(timesFont(points, true));
    // The selected item shows white on navy against the light yellow list.
    list->setStyleSheet(QString("QListWidget { background: %1; color: black; }"
                                "QListWidget::item:selected { background: rgb(0,0,128); color: white; }")
                            .arg(kListYellow.name()));
    list->addItems(entries);
    return list;
}

void fillList(QListWidget* list, const std::vector<std::string>& entries)
{
    list->clear();
    for (const auto& entry : entries)
        list->addItem(QString::fromStdString(entry));
}

QString chosenText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    // A current item that is not selected counts as no choice, so a list whose selection was
    // cleared returns an empty text.
    return item && item->isSelected() ? item->text() : QString();
}

std::string chosenString(const QListWidget* list) { return chosenText(list).toStdString(); }

// Stops at the first row whose text matches, so with duplicate texts only the first is chosen. It
// sets both the current row and the selection so chosenText reports it, and scrolls it into view.
bool chooseText(QListWidget* list, const QString& text)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text) {
            list->setCurrentRow(row);
            list->item(row)->setSelected(true);
            list->scrollToItem(list->item(row));
            return true;
        }
    }
    return false;
}

void clearChoice(QListWidget* list)
{
    list->clearSelection();
    list->setCurrentRow(-1);
}

// With no choice, both the kept period and the saved file are left unchanged; otherwise memory is
// updated first and then saved.
void storeChosenPeriod(const QListWidget* periods, std::string& CurrentPeriod, const DataStore& store)
{
    QString period = chosenText(periods);
    if (period.isEmpty())
        return;
    CurrentPeriod = period.toStdString();
    SaveCurrentPeriod(store, CurrentPeriod);
}

void setSideCaption(FittingOption* option, const char* side, const std::string& teamName)
{
    // Only the team name is typed, so fitting shortens the name and keeps the side's mark.
    option->setNamedText({{side}, {teamName, true}});
}

void paintSides(QRadioButton* chosen, QRadioButton* other)
{
    paintText(chosen, kYellow);
    paintText(other, kWhite);
}

FittingOption* sideOption(QWidget* parent, const char* name, const QString& caption, double points)
{
    auto* option = new FittingOption(caption, parent);
    option->setObjectName(name);
    option->setFont(timesFont(points, true, true));
    paintText(option, kWhite);
    return option;
}

void onChosen(QRadioButton* option, QObject* context, std::function<void()> handler)
{
    // toggled fires when an option is turned off as well; only turning on runs the handler. Qt
    // drops the connection when context is destroyed.
    QObject::connect(option, &QRadioButton::toggled, context, [handler = std::move(handler)](bool on) {
        if (on)
            handler();
    });
}

void showTimeoutLabel(QLabel* label, const TimeoutLabel& state)
{
    label->setText(QString::fromStdString(state.text));
    // The text and colour are set before visibility, so the label is already up to date when it
    // appears.
    paintText(label, state.green ? kGreen : kWhite);
    label->setVisible(state.visible);
}

QFrame* redPanel(QWidget* parent, QPushButton* button, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    // The object-name selector limits the red background to this frame.
    panel->setStyleSheet(QString("QFrame#%1 { background: rgb(255,0,0); }").arg(name));
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 10, 10, 10);
    // The button is reparented into the panel, so the panel owns it from then on.
    button->setParent(panel);
    layout->addWidget(button);
    return panel;
}

// Nests a blue frame inside a red one, each with a 6-pixel margin, with the button reparented into
// the blue frame. Deleting the red frame deletes all three.
QFrame* calculatorFrame(QWidget* parent, QPushButton* button)
{
    auto* red = new QFrame(parent);
    ui::paint(red, ui::kRed, ui::kBlack);
    auto* redLayout = new QVBoxLayout(red);
    redLayout->setContentsMargins(6, 6, 6, 6);
    auto* blue = new QFrame(red);
    ui::paint(blue, ui::kBlue, ui::kBlack);
    auto* blueLayout = new QVBoxLayout(blue);
    blueLayout->setContentsMargins(6, 6, 6, 6);
    button->setParent(blue);
    blueLayout->addWidget(button);
    redLayout->addWidget(blue);
    return red;
}

} // namespace tf::ui
