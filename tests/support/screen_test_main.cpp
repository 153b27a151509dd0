#include "support/leaves_nothing_behind.h"

#include <QApplication>

#include <gtest/gtest.h>

// The window tests that need the scorekeeper's laptop screen: an offscreen
// screen of 1366 x 768 whose windows carry frames.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TF_SCREEN_CONFIG);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    tf::test::LeavesNothingBehind::install();
    return RUN_ALL_TESTS();
}
