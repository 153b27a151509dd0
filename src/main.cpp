/*
 * Builds the Qt application, then a session, a data store rooted at the working directory, a clock
 * and prompts, passes them to the Application, starts it and runs the event loop.
 */
#include "app/application.h"
#include "core/qt_prompts.h"

#include <QApplication>

#include <filesystem>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    tf::Session session;
    tf::DataStore store{tf::DataFolder(std::filesystem::current_path())};
    tf::SystemClock clock;
    tf::QtPrompts prompts;
    tf::Application app(session, store, clock, prompts, tf::endProgram);
    app.start();
    return qtApp.exec();
}
