#pragma once

#include <QColor>

class QFrame;
class QWidget;

namespace tf {

class frmMain;

// A widget filled with one colour.
void paintBackground(QWidget* widget, const QColor& color);

// A panel of the main menu: its own colour inside a white border.
void paintPanel(QFrame* panel, const QColor& background);

// The main menu's colours: the background of the panels, the score line,
// the labels "Period:", "Min:" and "Main Menu Colors" and the Announcing
// Tools shape; the text colour of the panel captions, the score line and the
// same three labels.
void applyMenuBackColor(frmMain& menu, const QColor& color);
void applyMenuTextColor(frmMain& menu, const QColor& color);

} // namespace tf
