#include "core/qt_prompts.h"

#include <QMessageBox>

namespace tf {

void QtPrompts::notice(const std::string& text)
{
    QMessageBox::information(nullptr, "Tally Forge", QString::fromStdString(text), QMessageBox::Ok);
}

bool QtPrompts::ask(const std::string& text)
{
    return QMessageBox::question(nullptr, "Tally Forge", QString::fromStdString(text),
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace tf
