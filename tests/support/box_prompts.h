#pragma once

#include "core/qt_prompts.h"
#include "support/fakes.h"
#include "support/window_manager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace tf::test {

// A key as the keyboard sends it to the box: to whatever has the focus
// there, through the shortcuts as a real key press goes.
inline void pressInTheBox(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeModalWidget();
    ASSERT_NE(receiver, nullptr);
    QTest::keyClick(receiver, static_cast<Qt::Key>(key), modifiers);
}

// Tab until the box's Yes has the focus.
inline void tabToYes(QMessageBox& box)
{
    QAbstractButton* yes = box.button(QMessageBox::Yes);
    ASSERT_NE(yes, nullptr) << "the box has a Yes";
    for (int tabs = 0; tabs < 5 && QApplication::focusWidget() != yes; ++tabs)
        pressInTheBox(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), yes) << "Tab reaches Yes";
}

using BoxAnswer = std::function<void(QMessageBox&)>;

// While it lives, answers the message box that the program puts up (the
// application's modal box), as `answer` does, once the box is shown and
// holds the keyboard. Made before the program's call that shows the box:
// the answer comes from within the box's own wait.
class AnswerTheBox {
public:
    explicit AnswerTheBox(BoxAnswer answer) : answer_(std::move(answer))
    {
        watch_.setInterval(1);
        QObject::connect(&watch_, &QTimer::timeout, [this] { look(); });
        watch_.start();
    }
    AnswerTheBox(const AnswerTheBox&) = delete;
    AnswerTheBox& operator=(const AnswerTheBox&) = delete;

    // Whether a box came up and was answered.
    bool answered() const { return answered_; }

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible() && box->isActiveWindow()) {
            watch_.stop();
            answered_ = true;
            answer_(*box);
        } else if (deadline_.hasExpired()) {
            watch_.stop();
            ADD_FAILURE() << "no box of the program took the keyboard; " << whereTheKeyboardIs();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    }

    BoxAnswer answer_;
    QDeadlineTimer deadline_{kWindowManagerMs};
    QTimer watch_;
    bool answered_ = false;
};

// The program's own question, put in the box it shows, showing `text`, and
// answered there as `answer` does; the answer the program takes.
inline bool askInTheProgramsBox(const std::string& text, const BoxAnswer& answer)
{
    AnswerTheBox atTheBox([&](QMessageBox& box) {
        EXPECT_EQ(box.text().toStdString(), text) << "the box asks the question";
        answer(box);
    });
    const bool yes = QtPrompts().ask(text);
    EXPECT_TRUE(atTheBox.answered()) << "asked in a box: " << text;
    return yes;
}

// Questions put in the program's own question box and answered there with
// the keys the test queues, as the scorekeeper would; with none queued,
// answered as FakePrompts answers them.
class BoxPrompts : public FakePrompts {
public:
    std::deque<BoxAnswer> atTheBox;

    bool ask(const std::string& text) override
    {
        if (atTheBox.empty())
            return FakePrompts::ask(text);
        questions.push_back(text);
        BoxAnswer answer = std::move(atTheBox.front());
        atTheBox.pop_front();
        return askInTheProgramsBox(text, answer);
    }
};

} // namespace tf::test
