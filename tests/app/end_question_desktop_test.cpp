// End's question on a desktop whose window manager activates the windows:
// the button the screen shows holding the keyboard is the one the keys
// press, and Escape and the window's close answer Cancel.
#include "core/notice_windows.h"

#include "support/desktop_input.h"
#include "support/drawn_focus.h"
#include "support/pictures.h"
#include "support/virtual_desktop.h"
#include "support/window_manager.h"
#include "teams/first_run_fixture.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>

#include <string>
#include <vector>

namespace tf::test {
namespace {

class EndQuestionOnTheDesktop : public FirstRunFixture {
protected:
    void SetUp() override
    {
        if (!VirtualDesktop::unavailable().isEmpty())
            GTEST_SKIP() << VirtualDesktop::unavailable().toStdString();
        firstStart();
    }

    // End pressed on the menu, and its question holding the keyboard.
    ::testing::AssertionResult askToEnd(QPointer<frmMessageBox2>& question)
    {
        if (::testing::AssertionResult clicked = click(menu()->cmdEnd); !clicked)
            return clicked;
        return holdsOnceSettled(
            [&] {
                question = app.menu().noticeWindows().confirmation;
                return question && question->isVisible() && holdsTheKeyboard(question);
            },
            "End's question holding the keyboard");
    }

    // Waits until the screen shows one button of the question alone marked
    // as holding the keyboard, other than `besides`; that button. A failure
    // keeps the picture last read.
    ::testing::AssertionResult seenMarked(
        frmMessageBox2* question, const QPushButton*& marked, const QPushButton* besides = nullptr)
    {
        QImage seen;
        std::vector<std::string> names;
        ::testing::AssertionResult one = waitUntil(
            [&] {
                seen = pictureOf(question);
                names = drawnWithTheKeyboard(seen, {question->cmdOK, question->cmdCancel});
                marked = names.size() == 1 ? question->findChild<QPushButton*>(QString::fromStdString(names.front()))
                                           : nullptr;
                return marked && marked != besides;
            },
            "one button of the question seen holding the keyboard" + std::string(besides ? ", a new one" : ""));
        if (!one) {
            const QString picture = picturePath("end-question.png");
            seen.save(picture);
            one << "; the screen marks " << ::testing::PrintToString(names) << " (" << picture.toStdString() << ")";
        }
        return one;
    }

    // Whether the question went with Cancel's answer: the menu back in
    // front, the program going on.
    ::testing::AssertionResult cancelled(const QPointer<frmMessageBox2>& question)
    {
        if (::testing::AssertionResult back
            = waitUntil([&] { return (!question || !question->isVisible()) && holdsTheKeyboard(menu()); },
                "the question gone and the menu holding the keyboard");
            !back)
            return back;
        if (quits != 0)
            return ::testing::AssertionFailure() << "the program ended";
        return ::testing::AssertionSuccess();
    }
};

// The mark read from the screen, Tab, the mark read again: Return and Space
// answer as the button marked, Cancel as shown, End after one Tab.
TEST_F(EndQuestionOnTheDesktop, ReturnAndSpacePressTheButtonTheScreenShowsHoldingTheKeyboard)
{
    struct Round {
        const char* name;
        int tabs;
        const char* answerKey;
    };
    const Round rounds[] = {{"Return as shown", 0, "Return"}, {"Tab, Tab, Space", 2, "space"},
        {"Tab, Return", 1, "Return"}};
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        QPointer<frmMessageBox2> question;
        ASSERT_TRUE(askToEnd(question));
        const QPushButton* marked = nullptr;
        ASSERT_TRUE(seenMarked(question, marked));
        EXPECT_EQ(marked, question->cmdCancel) << "the question starts on Cancel";
        for (int tab = 0; tab < round.tabs; ++tab) {
            ASSERT_TRUE(pressKeys(question, "Tab"));
            ASSERT_TRUE(seenMarked(question, marked, marked)) << "Tab " << tab + 1 << " moves the mark";
        }
        EXPECT_EQ(QApplication::focusWidget(), marked) << "the mark is where the keyboard is";
        const bool endMarked = marked == question->cmdOK;
        ASSERT_TRUE(pressKeys(question, round.answerKey));
        if (endMarked) {
            EXPECT_TRUE(waitUntil([&] { return quits == 1; }, "the program ends"));
        } else {
            ASSERT_TRUE(cancelled(question));
        }
    }
    EXPECT_EQ(quits, 1) << "ended once, by End";
}

TEST_F(EndQuestionOnTheDesktop, EscapeAndTheWindowsCloseAnswerCancel)
{
    for (const char* keys : {"Escape", "alt+F4"}) {
        SCOPED_TRACE(keys);
        QPointer<frmMessageBox2> question;
        ASSERT_TRUE(askToEnd(question));
        ASSERT_TRUE(pressKeys(question, keys));
        ASSERT_TRUE(cancelled(question));
    }
}

} // namespace
} // namespace tf::test
