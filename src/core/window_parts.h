#pragma once

class QFrame;
class QPushButton;
class QWidget;

namespace tf {

// Shows a window in the middle of its screen, in front.
void showCentred(QWidget* window);
// The same, first sized to its contents (long names may need more room
// than the designed size).
void showFittedCentred(QWidget* window);

// A button on a red panel, as the windows' main buttons stand.
QFrame* onRedPanel(QWidget* parent, const char* panelName, QPushButton* button);

} // namespace tf
