#include "support/leaves_nothing_behind.h"
#include "support/virtual_desktop.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// The desktop tests' main: each run brings up its own virtual desktop and
// draws on it through the X platform; without one the tests skip.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    tf::test::LeavesNothingBehind::install();
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QString whyNot;
    std::unique_ptr<tf::test::VirtualDesktop> desktop = tf::test::VirtualDesktop::start(whyNot);
    if (desktop) {
        setenv("DISPLAY", desktop->display().toLocal8Bit().constData(), 1);
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        tf::test::VirtualDesktop::unavailable() = whyNot;
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
