#pragma once

#include "core/qt_prompts.h"
#include "support/fakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace tf::test {

// A key as the keyboard sends it to the question box: to whatever has the
// focus there, through the shortcuts as a real key press goes.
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
    for (int tabs = 0; tabs < 5 && QApplication::focusWidget() != yes; ++tabs)
        pressInTheBox(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), yes) << "Tab reaches Yes";
}

// Shows the program's question box and, once it is up and holds the
// keyboard, answers it as `answer` does; the box's answer.
inline bool askInTheBox(const std::string& text, const std::function<void(QuestionBox&)>& answer)
{
    QuestionBox box(QString::fromStdString(text));
    QDeadlineTimer deadline(20000);
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, &box, [&] {
        if (deadline.hasExpired()) {
            watch.stop();
            ADD_FAILURE() << "the question box never took the keyboard";
            box.done(QMessageBox::No);
        } else if (box.isVisible() && box.isActiveWindow()) {
            watch.stop();
            answer(box);
        }
    });
    watch.start();
    return box.exec() == QMessageBox::Yes;
}

// Questions put in the program's own question box and answered there with
// the keys the test queues, as the scorekeeper would; with none queued,
// answered as FakePrompts answers them.
class BoxPrompts : public FakePrompts {
public:
    std::deque<std::function<void(QuestionBox&)>> atTheBox;

    bool ask(const std::string& text) override
    {
        if (atTheBox.empty())
            return FakePrompts::ask(text);
        questions.push_back(text);
        auto answer = std::move(atTheBox.front());
        atTheBox.pop_front();
        return askInTheBox(text, answer);
    }
};

} // namespace tf::test
