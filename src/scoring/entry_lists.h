#pragma once

#include "core/window_style.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QObject;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tf {
class DataStore;
struct TimeoutLabel;
}

namespace tf::ui {

inline const QColor kListYellow(255, 255, 192);
inline const QColor kLightCyanButton(128, 255, 255);

QStringList periodLabels();              // "1" .. "OT11"
QStringList minuteEntries(int highest);  // "0" .. highest
QStringList secondEntries();             // "00" .. "59"

// A light yellow selection list of the entry windows.
QListWidget* entryList(QWidget* parent, const char* name, const QStringList& entries, double points = 12);
void fillList(QListWidget* list, const std::vector<std::string>& entries);

// The chosen entry's text, empty when none is chosen.
QString chosenText(const QListWidget* list);
std::string chosenString(const QListWidget* list);
// Chooses the entry with this text; a text the list does not hold changes nothing.
bool chooseText(QListWidget* list, const QString& text);
void clearChoice(QListWidget* list);
// Keeps and saves the period chosen in the list; nothing when none is chosen.
void storeChosenPeriod(const QListWidget* periods, std::string& CurrentPeriod, const DataStore& store);

// A side option's caption: the side's mark ("(H) ") and its team's name.
void setSideCaption(FittingOption* option, const char* side, const std::string& teamName);

// The chosen side's caption yellow, the other white.
void paintSides(QRadioButton* chosen, QRadioButton* other);

// A side option in large bold italics, white until chosen.
// Its caption fits the room the window gives it, a long team name shortened.
FittingOption* sideOption(QWidget* parent, const char* name, const QString& caption, double points);
// Runs the handler when the option becomes the chosen one.
void onChosen(QRadioButton* option, QObject* context, std::function<void()> handler);

// An entry window's timeout label as the main menu's countdown leaves it.
void showTimeoutLabel(QLabel* label, const TimeoutLabel& state);

// The Enter button on its red panel, the panel given this object name.
QFrame* redPanel(QWidget* parent, QPushButton* button, const char* name = "fraEnter");
// The calculator button inside a red and a blue border.
QFrame* calculatorFrame(QWidget* parent, QPushButton* button);

} // namespace tf::ui
