#include "app/main_menu.h"

namespace tf {

// The shared confirmation window and the notice windows.
void MainMenu::showConfirmation(int, const QString&, const QString&, std::function<void()>, std::function<void()>) {}
void MainMenu::showMessageBox3(const QString&, std::function<void()>) {}
void MainMenu::showMessageBox4(std::function<void()>) {}
void MainMenu::showMessageBoxSelectTeams(std::function<void()>, std::function<void()>) {}
void MainMenu::showMustCreateGameRosters(QWidget*) {}

} // namespace tf
