// The program's question box: no single key answers Yes to a question that
// loses something.
#include "core/qt_prompts.h"

#include "support/box_prompts.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <functional>

namespace tf::test {
namespace {

struct AnswerCase {
    const char* name;
    std::function<void(QuestionBox&)> answer;
    bool yes;
};

TEST(QuestionBox, OnlyYesItselfAnswersYes)
{
    const AnswerCase cases[] = {
        {"Return", [](QuestionBox&) { pressInTheBox(Qt::Key_Return); }, false},
        {"Enter", [](QuestionBox&) { pressInTheBox(Qt::Key_Enter); }, false},
        {"Escape", [](QuestionBox&) { pressInTheBox(Qt::Key_Escape); }, false},
        {"the box's close", [](QuestionBox& box) { box.close(); }, false},
        {"Space", [](QuestionBox&) { pressInTheBox(Qt::Key_Space); }, false},
        {"Y alone, then Return",
            [](QuestionBox& box) {
                pressInTheBox(Qt::Key_Y);
                EXPECT_FALSE(box.button(QMessageBox::Yes)->isDown()) << "Y alone pressed Yes";
                EXPECT_TRUE(box.isVisible());
                pressInTheBox(Qt::Key_Return);
            },
            false},
        {"a click on Yes", [](QuestionBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
        {"Alt+Y", [](QuestionBox&) { pressInTheBox(Qt::Key_Y, Qt::AltModifier); }, true},
        {"Tab to Yes, then Return",
            [](QuestionBox& box) {
                tabToYes(box);
                pressInTheBox(Qt::Key_Return);
            },
            true},
        {"Tab to Yes, then Space",
            [](QuestionBox& box) {
                tabToYes(box);
                pressInTheBox(Qt::Key_Space);
            },
            true},
    };
    for (const AnswerCase& c : cases) {
        bool focusOnNo = false;
        const bool yes = askInTheBox("Do you wish to Quit anyway?", [&](QuestionBox& box) {
            focusOnNo = QApplication::focusWidget() == box.button(QMessageBox::No);
            c.answer(box);
        });
        EXPECT_TRUE(focusOnNo) << c.name << ": No has the focus";
        EXPECT_EQ(yes, c.yes) << c.name;
    }
}

} // namespace
} // namespace tf::test
