#include "core/window_parts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace tf {

namespace {

constexpr int kActivationTries = 100;
constexpr int kActivationRetryMs = 10;

// A window shown but not yet on the screen, or one gone that the window
// system has not yet taken the keyboard from: a request made now could be
// answered before the window system's own move and lose to it. (Qt also
// hands the keyboard over without the window manager while a box that the
// window owns still holds it.)
bool windowSystemBusy()
{
    if (QWindow* focus = QGuiApplication::focusWindow(); focus && !focus->isVisible())
        return true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle() && !w->windowHandle()->isExposed())
            return true;
    return false;
}

// The window system activates windows in the order the requests reach it,
// but Qt sends a window's request only once the window is mapped: asked at
// once, a window shown just before (the backdrop) would be activated after
// this one and cover it. So the requests wait, in order, until the window
// system is done with the windows shown and hidden, and then go out
// together. The order they went out
// in is kept, so that windows covered by a window that must stay behind them
// can be brought back in the same order.
class FrontOrder : public QObject {
public:
    FrontOrder()
    {
        timer_.setInterval(kActivationRetryMs);
        connect(&timer_, &QTimer::timeout, this, &FrontOrder::tryNow);
    }

    static FrontOrder& instance()
    {
        static QPointer<FrontOrder> order;
        if (!order) {
            order = new FrontOrder;
            order->setParent(qApp);
        }
        return *order;
    }

    void ask(QWidget* w)
    {
        waiting_.removeAll(w);
        waiting_.append(w);
        tries_ = kActivationTries;
        tryNow();
    }

    // Asks again, in the order they came, for every shown window: the
    // window system's own stacking (after a click, a minimising) undone.
    void restack()
    {
        // Asking reorders the list: take the windows first.
        const QList<QPointer<QWidget>> shown = shown_;
        for (const QPointer<QWidget>& window : shown)
            if (window && window->isVisible())
                ask(window);
    }

    bool waiting() const { return !waiting_.isEmpty(); }

    QWidget* latestShownBesides(const QWidget* besides) const
    {
        for (const QList<QPointer<QWidget>>* asked : {&waiting_, &shown_})
            for (auto it = asked->crbegin(); it != asked->crend(); ++it)
                if (*it && *it != besides && (*it)->isVisible())
                    return *it;
        return nullptr;
    }

private:
    void tryNow()
    {
        if (tries_-- > 0 && windowSystemBusy()) {
            timer_.start();
            return;
        }
        timer_.stop();
        const QList<QPointer<QWidget>> waiting = std::exchange(waiting_, {});
        for (const QPointer<QWidget>& w : waiting)
            if (w && w->isVisible()) {
                w->raise();
                w->activateWindow();
                shown_.removeAll(nullptr);
                shown_.removeAll(w);
                shown_.append(w);
            }
    }

    QList<QPointer<QWidget>> waiting_;
    QList<QPointer<QWidget>> shown_; // activated, the latest last
    QTimer timer_;
    int tries_ = 0;
};

void bringToFront(QWidget* w)
{
    w->raise();
    FrontOrder::instance().ask(w);
}

// Clicked, and so brought in front by the window system, the window that
// must stay behind hands the front back to the windows that stood over it.
class StayBehind : public QObject {
public:
    explicit StayBehind(QWidget* w) : QObject(w), window_(w) { w->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::MouseButtonPress)
            FrontOrder::instance().restack();
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void stayBehind(QWidget* window) { new StayBehind(window); }

bool bringingToFront() { return FrontOrder::instance().waiting(); }

QWidget* lastBroughtToFront(const QWidget* besides) { return FrontOrder::instance().latestShownBesides(besides); }

void showInFront(QWidget* w)
{
    w->show();
    bringToFront(w);
}

namespace {

// The window's frame; while the window manager is still wrapping the window
// its frame can read smaller than the window, and then the window stands in.
// The frame is asked of the window system: the widget's own copy is taken
// only when the window moves or is resized, and a window shown just now may
// not have moved since the window manager framed it.
QRect frameOf(const QWidget* w)
{
    const QWindow* window = w->windowHandle();
    const QRect frame = window ? w->geometry().marginsAdded(window->frameMargins()) : w->frameGeometry();
    if (frame.width() < w->width() || frame.height() < w->height())
        return w->geometry();
    return frame;
}

// The screen's free area less the window's frame, where the window system
// has told the frame (it has once the window was up).
QRect freeAreaWithin(QWidget* w)
{
    const QRect area = w->screen()->availableGeometry();
    const QRect frame = frameOf(w);
    const QRect inner = w->geometry();
    return area.adjusted(inner.left() - frame.left(), inner.top() - frame.top(), inner.right() - frame.right(),
        inner.bottom() - frame.bottom());
}

// A window manager's word that a window is not maximised can come in after
// the window is shown (one hidden a moment ago loses the state the window
// asked for); the window then asks again, as long as the program's own last
// word was to maximise it. A few times a showing: a manager that will not
// maximise it is not asked for ever.
class StaysMaximised : public QObject {
public:
    explicit StaysMaximised(QWidget* w) : QObject(w), window_(w)
    {
        setObjectName(kName);
        w->installEventFilter(this);
    }

    static void keep(QWidget* w)
    {
        if (!w->findChild<StaysMaximised*>(kName, Qt::FindDirectChildrenOnly))
            new StaysMaximised(w);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Show)
            asks_ = 0;
        if (event->type() != QEvent::WindowStateChange)
            return false;
        if (!event->spontaneous()) {
            wanted_ = window_->isMaximized();
        } else if (wanted_ && lost() && asks_ < kAsks) {
            ++asks_;
            QTimer::singleShot(0, this, [this] {
                if (wanted_ && lost())
                    window_->showMaximized();
            });
        }
        return false;
    }

private:
    bool lost() const
    {
        return window_->isVisible()
            && !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    }

    static constexpr const char* kName = "staysMaximised";
    static constexpr int kAsks = 3;
    QWidget* window_;
    bool wanted_ = true;
    int asks_ = 0;
};

} // namespace

void showMaximizedInFront(QWidget* w)
{
    StaysMaximised::keep(w);
    // Should the window manager drop the maximised state all the same, the
    // window falls back to its normal size: let that cover the screen too.
    // (Maximising takes the normal size from the window as it stands.)
    if (QScreen* screen = w->screen(); screen && !w->isVisible()) {
        const QRect normal = freeAreaWithin(w);
        if (w->normalGeometry() != normal || w->geometry() != normal) {
            w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
            w->setGeometry(normal);
        }
    }
    w->showMaximized();
    bringToFront(w);
}

namespace {

// Puts the window's frame in the middle of the screen's free area, its title
// bar on the screen where the frame is taller than the area; `size` is the
// window's own, without its frame.
void centre(QWidget* w, QSize size)
{
    QScreen* screen = w->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = size + frameOf(w).size() - w->size();
    QPoint place = area.topLeft() + QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
    place.setY(std::max(place.y(), area.top()));
    w->move(place);
    // Where the platform took the place as the inner corner, the frame is off
    // by its own border.
    const QPoint off = frameOf(w).topLeft() - place;
    if (!off.isNull())
        w->move(place - off);
}

// A window manager adds its frame when it maps the window, so a window shown
// for the first time is centred again, frame and all, once it is up. It is
// centred at the size the program gave it: a window manager slow to catch
// up may map it at the size it was made with, and give it its own only
// after.
class CentreWhenUp : public QObject {
public:
    explicit CentreWhenUp(QWidget* w) : QObject(w), window_(w), size_(w->size())
    {
        setObjectName("centreWhenUp");
        w->installEventFilter(this);
        w->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The program's own resizing; the window system's comes spontaneous.
        if (watched == window_ && event->type() == QEvent::Resize && !event->spontaneous())
            size_ = static_cast<QResizeEvent*>(event)->size();
        if (watched == window_->windowHandle() && event->type() == QEvent::Expose
            && window_->windowHandle()->isExposed()) {
            window_->removeEventFilter(this);
            window_->windowHandle()->removeEventFilter(this);
            centre(window_, size_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    QSize size_;
};

} // namespace

void showCentred(QWidget* w)
{
    centre(w, w->size());
    w->winId();
    if (!w->windowHandle()->isExposed() && !w->findChild<QObject*>("centreWhenUp", Qt::FindDirectChildrenOnly))
        new CentreWhenUp(w);
    showInFront(w);
}

void showFittedCentred(QWidget* w)
{
    w->adjustSize();
    showCentred(w);
}

Qt::WindowFlags titledWithoutButtons(Qt::WindowType type) { return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint; }

Qt::WindowFlags frameless(Qt::WindowType type) { return type | Qt::FramelessWindowHint; }

namespace {

class CloseRequest : public QObject {
public:
    CloseRequest(QWidget* window, std::function<void()> wayBack)
        : QObject(window), window_(window), wayBack_(std::move(wayBack))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_ || event->type() != QEvent::Close)
            return false;
        // Refused here; the way back hides the window itself, or keeps it.
        event->ignore();
        if (window_->isVisible())
            wayBack_();
        return true;
    }

private:
    QWidget* window_;
    std::function<void()> wayBack_;
};

// Hides a served box when its owner goes.
class OwnerWatch : public QObject {
public:
    explicit OwnerWatch(QWidget* box) : QObject(box), box_(box) { setObjectName("ownerWatch"); }

    void watch(QWidget* owner)
    {
        if (owner_) {
            owner_->removeEventFilter(this);
            disconnect(destroyed_);
        }
        owner_ = owner;
        owner->installEventFilter(this);
        destroyed_ = connect(owner, &QObject::destroyed, this, [this] { box_->hide(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == owner_ && event->type() == QEvent::Hide)
            box_->hide();
        return false;
    }

private:
    QWidget* box_;
    QPointer<QWidget> owner_;
    QMetaObject::Connection destroyed_;
};

} // namespace

void closeActsAs(QWidget* window, std::function<void()> wayBack) { new CloseRequest(window, std::move(wayBack)); }

void closeActsAs(QWidget* window, QAbstractButton* wayBack)
{
    QPointer<QAbstractButton> button = wayBack;
    closeActsAs(window, [button] {
        if (button && button->isEnabled())
            button->click();
    });
}

void serveWindow(QWidget* box, QWidget* owner)
{
    owner = owner->window();
    // Found by name: the helper objects are not Qt meta-objects of their own.
    auto* watch = static_cast<OwnerWatch*>(box->findChild<QObject*>("ownerWatch", Qt::FindDirectChildrenOnly));
    if (!watch)
        watch = new OwnerWatch(box);
    watch->watch(owner);
    waitOver(box, owner);
}

void waitOver(QWidget* box, QWidget* owner)
{
    owner = owner->window();
    box->winId();
    owner->winId();
    QWindow* previous = box->windowHandle()->transientParent();
    box->windowHandle()->setTransientParent(owner->windowHandle());
    // The window system learns a box's owner when the box is mapped: one not
    // yet mapped (as while its Show event is sent) takes it then.
    if (previous != owner->windowHandle() && box->windowHandle()->isVisible()) {
        box->hide();
        box->show();
    }
}

void setDefaultButton(QWidget* window, QPushButton* button)
{
    window->setProperty("defaultButton", QVariant::fromValue<QObject*>(button));
}

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    auto* button = qobject_cast<QPushButton*>(widget);
    // The key reaches the window itself when no control inside used it.
    if (!button && widget->isWindow())
        button = qobject_cast<QPushButton*>(widget->property("defaultButton").value<QObject*>());
    if (!button)
        return false;
    // A held key presses once: a second entry must never be written.
    if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible())
        button->click();
    return true;
}

bool MinimisedWindowsComeBack::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !w->isWindow() || !w->isMinimized() || (w->windowFlags() & Qt::WindowMinimizeButtonHint))
        return false;
    // Back once the window system has finished minimising it, and the
    // windows as they stood (it may have brought another one forward).
    QPointer<QWidget> window = w;
    QTimer::singleShot(0, w, [window] {
        if (window && window->isMinimized()) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            FrontOrder::instance().restack();
        }
    });
    return false;
}

bool UnownedWindowsWaitOver::eventFilter(QObject* watched, QEvent* event)
{
    // Sent before the window is mapped, so the window system learns the
    // owner with the window.
    if (event->type() != QEvent::Show)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !w->isWindow() || qobject_cast<QDialog*>(w))
        return false; // Qt's own dialogs name their owners themselves
    const Qt::WindowType type = w->windowType();
    if (type != Qt::Tool && type != Qt::Dialog)
        return false;
    if (w->windowHandle() && w->windowHandle()->transientParent())
        return false;
    QWidget* owner = owner_();
    if (owner && owner != w && owner->isVisible())
        waitOver(w, owner);
    return false;
}

QFrame* onRedPanel(QWidget* parent, const char* panelName, QPushButton* button)
{
    auto* red = new QFrame(parent);
    red->setObjectName(panelName);
    red->setStyleSheet(QString("QFrame#%1 { background: rgb(255,0,0); }").arg(panelName));
    auto* layout = new QVBoxLayout(red);
    layout->setContentsMargins(10, 10, 10, 10);
    button->setParent(red);
    layout->addWidget(button);
    return red;
}

int rowsHeight(const QListWidget* list, int rows)
{
    int row = list->fontMetrics().height() + 2;
    return rows * row + 2 * list->frameWidth() + 4;
}

namespace {

QStringList choicesIn(const QWidget* window)
{
    QStringList choices;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (const auto* option = qobject_cast<const QAbstractButton*>(control); option && option->isCheckable()) {
            choices << (option->isChecked() ? "1" : "0");
        } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            QStringList chosen;
            for (const QListWidgetItem* item : list->selectedItems())
                chosen << item->text();
            choices << chosen.join('\n');
        } else if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
            choices << combo->currentText();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            // An editable list's box says what the list says.
            if (!qobject_cast<const QComboBox*>(box->parent()))
                choices << box->text();
        } else if (const auto* text = qobject_cast<const QPlainTextEdit*>(control)) {
            choices << text->toPlainText();
        }
    }
    return choices;
}

} // namespace

void ChoicesAsOpened::take(const QWidget* window) { choices_ = window ? choicesIn(window) : QStringList(); }

bool ChoicesAsOpened::differIn(const QWidget* window) const
{
    return window && window->isVisible() && choicesIn(window) != choices_;
}

} // namespace tf
