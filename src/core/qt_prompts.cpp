#include "core/qt_prompts.h"

#include <QKeyEvent>

namespace tf {

namespace {

const QString kCaption = "Tally Forge";

} // namespace

QuestionBox::QuestionBox(const QString& text)
    : QMessageBox(QMessageBox::Question, kCaption, text, QMessageBox::Yes | QMessageBox::No)
{
    setDefaultButton(QMessageBox::No);
    setEscapeButton(QMessageBox::No);
}

void QuestionBox::keyPressEvent(QKeyEvent* event)
{
    // A message box clicks the button whose underlined letter is typed even
    // without Alt: a stray key must not answer.
    const bool letterAlone = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    if (letterAlone) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void QtPrompts::notice(const std::string& text)
{
    QMessageBox::information(nullptr, kCaption, QString::fromStdString(text), QMessageBox::Ok);
}

bool QtPrompts::ask(const std::string& text)
{
    QuestionBox box(QString::fromStdString(text));
    return box.exec() == QMessageBox::Yes;
}

} // namespace tf
