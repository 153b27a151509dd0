#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QFrame;
class QListWidget;
class QPushButton;

namespace tf {

// Shows a window in front of the program's other windows and gives it the
// keyboard, also when it was open already (showing an open window alone
// neither raises nor activates it).
void showInFront(QWidget* window);
// The same, maximised: the window covers the screen's free area every time
// it is shown, whatever the window manager says of its maximised state.
void showMaximizedInFront(QWidget* window);
// Shows a window in the middle of its screen, in front, with the keyboard.
void showCentred(QWidget* window);
// The same, first sized to its contents (long names may need more room
// than the designed size).
void showFittedCentred(QWidget* window);

// Whether a window that one of the functions above showed still waits to
// come in front: its request goes out once the window system is done with
// the windows shown and hidden before it.
bool bringingToFront();

// The window that one of the functions above last brought in front, other
// than `besides`, while it is still shown; null for none. The program's own
// record: the window system's activations come in late, and may pass
// through other windows on the way.
QWidget* lastBroughtToFront(const QWidget* besides);

// A window that must never cover the program's other windows (the
// backdrop): clicked, which brings it in front on most window systems, it
// puts the program's windows back as they stood.
void stayBehind(QWidget* window);

// The frames of windows without a control box: a title bar with no close,
// minimise or maximise button, or no frame at all.
Qt::WindowFlags titledWithoutButtons(Qt::WindowType type = Qt::Window);
Qt::WindowFlags frameless(Qt::WindowType type = Qt::Window);

// A close request on `window` (the frame's close button, Alt+F4, or
// QWidget::close) does what pressing its way back does, and nothing more:
// where that button is disabled or refuses, the window stays. The program
// itself hides such windows rather than closing them.
void closeActsAs(QWidget* window, QAbstractButton* wayBack);
void closeActsAs(QWidget* window, std::function<void()> wayBack);

// A box that serves `owner`: it stands in front of that window only, not of
// the program's others, and is hidden when that window goes. Called again,
// it moves the box to its new owner.
void serveWindow(QWidget* box, QWidget* owner);
// A question or notice that waits over `owner`: in front of that window
// only, so that any window the program brings forward later stands in front
// of it; unlike a served box it stays when its owner goes. (A tool or dialog
// window without an owner would stand over all the program's windows.)
void waitOver(QWidget* window, QWidget* owner);

// Enter presses a window's default button when no push button has the
// focus (see EnterPressesButtons).
void setDefaultButton(QWidget* window, QPushButton* button);

// Installed on the application: Enter and the keypad's Enter press the push
// button that has the focus, in every window (outside a dialog a push button
// ignores them), and else the window's default button.
class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installed on the application: a window without a minimise button that the
// window system minimises anyway (some draw the button whatever the window
// asks) comes back at once, for a window without a task-bar entry could not
// be found again; the program's windows are put back as they stood.
class MinimisedWindowsComeBack : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installed on the application: a tool or dialog window of the program shown
// without an owner, which the window system would keep over all the
// program's windows, waits over `owner()` (the backdrop it is shown over)
// when that is on the screen.
class UnownedWindowsWaitOver : public QObject {
public:
    explicit UnownedWindowsWaitOver(std::function<QWidget*()> owner) : owner_(std::move(owner)) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QWidget*()> owner_;
};

// A button on a red panel, as the windows' main buttons stand.
QFrame* onRedPanel(QWidget* parent, const char* panelName, QPushButton* button);

// The height of `rows` rows of a list in its own font, with its frame.
int rowsHeight(const QListWidget* list, int rows);

// How an entry window stood when its command opened it: its options and
// check boxes, the entries chosen in its lists and the texts of its boxes.
// An entry stands in the window once what is chosen there differs, whatever
// was chosen and wherever it leads.
class ChoicesAsOpened {
public:
    // Taken after the command's own fills, which are no entry.
    void take(const QWidget* window);
    // The window is shown, and something was chosen or typed since.
    bool differIn(const QWidget* window) const;

private:
    QStringList choices_;
};

// Unloads a window that may be running one of its own handlers right now:
// hidden at once, destroyed when that handler is done.
template <class Window>
void unloadWindow(std::unique_ptr<Window>& window)
{
    if (!window)
        return;
    window->hide();
    window.release()->deleteLater();
}

} // namespace tf
