#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace tf::test {

// Installed by the mains of the programs that draw windows: after each test,
// once its fixture is gone, finishes the windows that unloaded themselves
// (a test presses buttons outside an event loop, so no loop ever comes back
// to destroy them), and fails the test if a window is still there: it would
// reach the next test, with whatever it holds and whatever it does.
class LeavesNothingBehind : public ::testing::EmptyTestEventListener {
public:
    // Runs before the result is printed: gtest calls the end of a test on its
    // listeners last one first.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (!QApplication::instance())
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList left;
        for (const QWidget* w : QApplication::topLevelWidgets())
            left << (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName())
                    + (w->isVisible() ? " (shown)" : "");
        if (!left.isEmpty())
            ADD_FAILURE() << "windows left for the next test: " << left.join(", ").toStdString();
    }

    static void install()
    {
        ::testing::UnitTest::GetInstance()->listeners().Append(new LeavesNothingBehind);
    }
};

} // namespace tf::test
