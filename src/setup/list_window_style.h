#pragma once

#include "core/window_style.h"

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace tf {

class SortedList;

namespace setupui {

inline const QColor kLightYellow = ui::kLightYellow;
inline const QColor kLightRed = ui::kLightRed;

// A black setup window without a close box.
void styleWindow(QWidget* window, const char* objectName, const QString& title);
QListWidget* list(QWidget* parent, const char* objectName);
QLineEdit* textBox(QWidget* parent, const char* objectName, const QString& tip);
// The yellow return button on its red patch, with "Automatically Saved" under it.
QWidget* returnPanel(QWidget* parent, QPushButton*& cmdReturn, QLabel*& saved, const char* savedName);
// Shows the entries of a list in a list box.
void show(QListWidget* box, const SortedList& entries);

} // namespace setupui
} // namespace tf
