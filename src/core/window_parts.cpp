#include "core/window_parts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace tf {

namespace {

constexpr int kActivationTries = 100;
constexpr int kActivationRetryMs = 10;

bool windowsStillComingUp()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle() && !w->windowHandle()->isExposed())
            return true;
    return false;
}

// The window system activates windows in the order the requests reach it,
// but Qt sends a window's request only once the window is mapped: asked at
// once, a window shown just before (the backdrop) would be activated after
// this one and cover it. So the requests wait, in order, until every window
// shown is on the screen, and then go out together.
class FrontQueue : public QObject {
public:
    FrontQueue()
    {
        timer_.setInterval(kActivationRetryMs);
        connect(&timer_, &QTimer::timeout, this, &FrontQueue::tryNow);
    }

    void ask(QWidget* w)
    {
        waiting_.removeAll(w);
        waiting_.append(w);
        tries_ = kActivationTries;
        tryNow();
    }

private:
    void tryNow()
    {
        if (tries_-- > 0 && windowsStillComingUp()) {
            timer_.start();
            return;
        }
        timer_.stop();
        const QList<QPointer<QWidget>> waiting = std::exchange(waiting_, {});
        for (const QPointer<QWidget>& w : waiting)
            if (w && w->isVisible()) {
                w->raise();
                w->activateWindow();
            }
    }

    QList<QPointer<QWidget>> waiting_;
    QTimer timer_;
    int tries_ = 0;
};

void bringToFront(QWidget* w)
{
    static QPointer<FrontQueue> queue;
    if (!queue) {
        queue = new FrontQueue;
        queue->setParent(qApp);
    }
    w->raise();
    queue->ask(w);
}

} // namespace

void showInFront(QWidget* w)
{
    w->show();
    bringToFront(w);
}

void showMaximizedInFront(QWidget* w)
{
    w->showMaximized();
    bringToFront(w);
}

void showCentred(QWidget* w)
{
    if (QScreen* screen = w->screen()) {
        QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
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
    auto* watch = box->findChild<OwnerWatch*>("ownerWatch", Qt::FindDirectChildrenOnly);
    if (!watch)
        watch = new OwnerWatch(box);
    watch->watch(owner);
    box->winId();
    owner->winId();
    QWindow* previous = box->windowHandle()->transientParent();
    box->windowHandle()->setTransientParent(owner->windowHandle());
    // The window system learns a box's owner when the box is shown.
    if (previous != owner->windowHandle() && box->isVisible()) {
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

} // namespace tf
