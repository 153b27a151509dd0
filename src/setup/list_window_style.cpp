/*
 * Gives the setup list windows a common look. The helpers set up a window, a list box, a text box
 * and a return panel, each with object names and fonts. show() fills a list box from a SortedList.
 * The return panel hands its button and label back through reference parameters for the caller to
 * connect.
 */
#include "setup/list_window_style.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "setup/sorted_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf::setupui {

void styleWindow(QWidget* window, const char* objectName, const QString& title)
{
    window->setObjectName(objectName);
    window->setWindowTitle(title);
    window->setWindowFlags(titledWithoutButtons(Qt::Window));
    ui::paint(window, ui::kBlack, ui::kWhite);
    window->setFont(ui::timesFont(12, true));
}

QListWidget* list(QWidget* parent, const char* objectName)
{
    auto* box = new QListWidget(parent);
    box->setObjectName(objectName);
    box->setFont(ui::timesFont(12, true));
    ui::paint(box, kLightYellow, ui::kBlack);
    return box;
}

QLineEdit* textBox(QWidget* parent, const char* objectName, const QString& tip)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setFont(ui::timesFont(12, true));
    box->setToolTip(tip);
    ui::paint(box, kLightYellow, ui::kBlack);
    return box;
}

QWidget* returnPanel(QWidget* parent, QPushButton*& cmdReturn, QLabel*& saved, const char* savedName)
{
    // The holder stacks the red patch above the "Automatically Saved" label with no outer margin.
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    auto* patch = new QWidget(holder);
    patch->setObjectName("returnPatch");
    ui::paint(patch, ui::kRed, ui::kWhite);
    auto* patchLayout = new QVBoxLayout(patch);
    patchLayout->setContentsMargins(10, 10, 10, 10);
    // The return button is a child of the red patch, so the 10 px patch margin shows red around
    // it.
    cmdReturn = ui::button(patch, "cmdReturn", "&Return to Main Menu", ui::kYellow, 13.8);
    patchLayout->addWidget(cmdReturn);
    saved = ui::label(holder, "Automatically Saved", 12, ui::kYellow);
    saved->setObjectName(savedName);
    saved->setAlignment(Qt::AlignCenter);
    column->addWidget(patch);
    column->addWidget(saved);
    return holder;
}

void show(QListWidget* box, const SortedList& entries)
{
    // Clearing first lets show() be called again after each change without duplicating rows.
    box->clear();
    for (const std::string& entry : entries.items())
        box->addItem(QString::fromStdString(entry));
}

} // namespace tf::setupui
