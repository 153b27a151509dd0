// The program's own message boxes, as it shows them: no single key answers
// Yes to a question that loses something.
#include "core/qt_prompts.h"

#include "support/box_prompts.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace tf::test {
namespace {

// One way of answering the box, and whether the question must then come out Yes.
struct AnswerCase {
    const char* name;
    BoxAnswer answer;
    bool yes;
};

TEST(QtPrompts, OnlyYesItselfAnswersTheQuestionYes)
{
    // With No holding the focus, Return, Enter, Space, Escape and the close all answer No. Only a
    // click on Yes, Alt+Y, or Return or Space after tabbing to Yes answers Yes.
    const AnswerCase cases[] = {
        {"Return", [](QMessageBox&) { pressInTheBox(Qt::Key_Return); }, false},
        {"Enter", [](QMessageBox&) { pressInTheBox(Qt::Key_Enter); }, false},
        {"Escape", [](QMessageBox&) { pressInTheBox(Qt::Key_Escape); }, false},
        {"the box's close", [](QMessageBox& box) { box.close(); }, false},
        {"Space", [](QMessageBox&) { pressInTheBox(Qt::Key_Space); }, false},
        {"Y alone, then Return",
            [](QMessageBox& box) {
                // Y pressed alone must neither press Yes nor close the box; the Return after it
                // then answers No.
                pressInTheBox(Qt::Key_Y);
                EXPECT_FALSE(box.button(QMessageBox::Yes)->isDown()) << "Y alone pressed Yes";
                EXPECT_TRUE(box.isVisible());
                pressInTheBox(Qt::Key_Return);
            },
            false},
        {"a click on Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
        {"Alt+Y", [](QMessageBox&) { pressInTheBox(Qt::Key_Y, Qt::AltModifier); }, true},
        {"Tab to Yes, then Return",
            [](QMessageBox& box) {
                tabToYes(box);
                pressInTheBox(Qt::Key_Return);
            },
            true},
        {"Tab to Yes, then Space",
            [](QMessageBox& box) {
                tabToYes(box);
                pressInTheBox(Qt::Key_Space);
            },
            true},
    };
    for (const AnswerCase& c : cases) {
        bool focusOnNo = false;
        // The focus is read before the answer is given, so the check sees where the box puts it
        // when it first shows.
        const bool yes = askInTheProgramsBox("Do you wish to Quit anyway?", [&](QMessageBox& box) {
            focusOnNo = QApplication::focusWidget() == box.button(QMessageBox::No);
            c.answer(box);
        });
        EXPECT_TRUE(focusOnNo) << c.name << ": No has the focus";
        EXPECT_EQ(yes, c.yes) << c.name;
    }
}

// A notice stands in a box of the program's until Return, Escape or the
// box's close puts it away.
TEST(QtPrompts, ANoticeStandsInABoxUntilPutAway)
{
    // Each way must put the notice away. The box must carry the program's title and the notice's
    // text as given.
    const std::pair<const char*, BoxAnswer> cases[] = {
        {"Return", [](QMessageBox&) { pressInTheBox(Qt::Key_Return); }},
        {"Escape", [](QMessageBox&) { pressInTheBox(Qt::Key_Escape); }},
        {"the box's close", [](QMessageBox& box) { box.close(); }},
    };
    for (const auto& [name, answer] : cases) {
        QString title;
        QString text;
        // The title and text are taken inside the callback, before the answer puts the box away.
        AnswerTheBox atTheBox([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            answer(box);
        });
        QtPrompts().notice("No Team Selected for Removal");
        // If no box was shown, answered() stays false and the case fails, named.
        EXPECT_TRUE(atTheBox.answered()) << name;
        EXPECT_EQ(title, "Tally Forge") << name;
        EXPECT_EQ(text, "No Team Selected for Removal") << name;
    }
}

} // namespace
} // namespace tf::test
