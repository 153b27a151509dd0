#pragma once

#include "core/prompts.h"

#include <QMessageBox>

namespace tf {

// A question whose Yes loses something (what is not saved, a name deleted):
// No is the default and has the focus, so Return, Enter, Escape and the
// box's close all answer No; a letter alone answers nothing. Yes takes a
// click, Alt and its letter, or Tab to it and Return or Space.
class QuestionBox : public QMessageBox {
public:
    explicit QuestionBox(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class QtPrompts : public Prompts {
public:
    void notice(const std::string& text) override;
    bool ask(const std::string& text) override;
};

} // namespace tf
