/*
 * Checks that a close request from the window system on each window of the printing road does what
 * that window's own way back does. Each Leaving names a window, the frame it should have and the
 * window its way back leads to. It also holds one function that opens the window from the fixture
 * and one that checks what must stay after. The fixture starts the sample game and opens the
 * checklist from the main menu. The parameterised test opens each window this way, closes it,
 * handles the deferred deletions, then checks the window it returns to. ChecklistUnderItsHelp
 * checks that the checklist, disabled under its help, refuses a close request.
 */
#include "print/checklist_window.h"
#include "print/fair_play_window.h"
#include "print/print_controller.h"

#include "support/fake_printer_dialog.h"
#include "support/window_checks.h"
#include "teams/first_run_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <functional>
#include <ostream>

namespace tf {
namespace {

using test::Frame;
using test::shownWindow;
using test::takesTheKeyboard;

// Leaving's functions take the fixture by reference, so the fixture is declared ahead of it.
class ClosingPrintWindows;

// A window of the printing road, how the program opens it, and what its way
// back leaves, which a close request from the window system must leave too.
struct Leaving {
    const char* window;
    Frame frame;
    const char* backTo; // the window the way back leads to
    std::function<QWidget*(ClosingPrintWindows&)> open;
    std::function<void(ClosingPrintWindows&)> expectAfter;
};

// gtest uses this to print a parameter as its window's name in failure messages.
void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.window; }

// The sample game of a first start, the checklist opened from the main menu.
class ClosingPrintWindows : public test::FirstRunFixture, public ::testing::WithParamInterface<Leaving> {
public:
    using FirstRunFixture::flushDeletes;
    using FirstRunFixture::session;

    void SetUp() override
    {
        ctx().printerDialog = &dialog;
        firstStart();
        // Every case starts with the checklist open over the main menu.
        menu()->cmdCallRemember->click();
    }

    PrintController& print() { return *ctx().print; }
    frmRemember* checklist() { return print().checklist(); }

    test::FakePrinterDialog dialog;
};

TEST_P(ClosingPrintWindows, ACloseRequestActsAsTheWayBack)
{
    const Leaving& leaving = GetParam();
    QWidget* w = leaving.open(*this);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->objectName(), leaving.window);
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(takesTheKeyboard(w)) << "the window shown holds the keyboard";
    test::expectNoControlBox(w, leaving.frame);
    EXPECT_TRUE(test::centredOnScreen(w));

    // close() returns false because the window refuses the close request and hides itself through
    // its way back.
    EXPECT_FALSE(w->close()) << "the window itself hides";
    // Deferred deletions are handled first, so an unloaded window is really gone before it is
    // looked up.
    flushDeletes();
    EXPECT_EQ(shownWindow(leaving.window), nullptr);
    QWidget* back = shownWindow(leaving.backTo);
    ASSERT_NE(back, nullptr) << leaving.backTo;
    EXPECT_TRUE(takesTheKeyboard(back));
    EXPECT_TRUE(back->isEnabled());
    leaving.expectAfter(*this);
}

INSTANTIATE_TEST_SUITE_P(PrintWindows, ClosingPrintWindows,
    ::testing::Values(
        Leaving{"frmRemember", Frame::Titled, "frmMain",
            [](ClosingPrintWindows& t) {
                // Choices made before the close, which a close request must keep just as Cancel
                // Printing does.
                t.checklist()->chkSignatures->setChecked(true);
                t.checklist()->opt2ndPer->click();
                return static_cast<QWidget*>(t.checklist());
            },
            [](ClosingPrintWindows& t) {
                EXPECT_TRUE(t.checklist()->chkSignatures->isChecked()) << "Cancel Printing keeps every choice";
                EXPECT_TRUE(t.checklist()->opt2ndPer->isChecked());
                EXPECT_EQ(t.dialog.shown, 0) << "nothing printed";
            }},
        Leaving{"frmhelpprinting", Frame::Frameless, "frmRemember",
            [](ClosingPrintWindows& t) {
                t.checklist()->cmdhelp->click();
                return static_cast<QWidget*>(t.print().helpWindow());
            },
            [](ClosingPrintWindows&) {}},
        Leaving{"frmPDFnames", Frame::Frameless, "frmRemember",
            [](ClosingPrintWindows& t) {
                t.checklist()->cmdPDF->click();
                return static_cast<QWidget*>(t.print().pdfNamesWindow());
            },
            [](ClosingPrintWindows&) {}},
        Leaving{"frmComments", Frame::Titled, "frmRemember",
            [](ClosingPrintWindows& t) {
                // Checked directly, so that Print opens the fair play window.
                t.checklist()->chkPrintOptions->setChecked(true);
                t.checklist()->Command1->click();
                return static_cast<QWidget*>(t.print().fairPlayWindow());
            },
            [](ClosingPrintWindows& t) {
                // A close request unloads the window and clears fair play, as its Cancel does.
                EXPECT_EQ(t.print().fairPlayWindow(), nullptr) << "unloaded, as its Cancel does";
                EXPECT_EQ(t.session.print.FairPlayEntered, 0);
                EXPECT_FALSE(t.checklist()->chkPrintOptions->isChecked());
                EXPECT_EQ(t.dialog.shown, 0) << "nothing printed";
            }}),
    [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.window); });

// Uses the same SetUp, with the checklist open over the main menu.
class ChecklistUnderItsHelp : public ClosingPrintWindows {};

TEST_F(ChecklistUnderItsHelp, StaysAsItIsAndTakesTheKeyboardBackWhenTheHelpGoes)
{
    frmRemember* w = checklist();
    w->cmdhelp->click();
    frmhelpprinting* help = print().helpWindow();
    ASSERT_TRUE(takesTheKeyboard(help));
    // The help is a transient window of the checklist, so it stays in front of it.
    EXPECT_EQ(help->windowHandle()->transientParent(), w->windowHandle()) << "the help stands in front of the checklist";

    EXPECT_FALSE(w->close()) << "disabled under its help, its Cancel Printing cannot be pressed";
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(help->isVisible());
    // The close request does not bring the main menu forward.
    EXPECT_NE(QApplication::activeWindow(), menu());

    help->frmexit->click();
    // Once the help leaves, the checklist, still open, takes the keyboard back.
    EXPECT_TRUE(takesTheKeyboard(w)) << "shown again while open";
}

} // namespace
} // namespace tf
