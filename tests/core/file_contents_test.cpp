#include "core/file_contents.h"
#include "store/data_paths.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// A file is known by its name whatever its folder and case; the teams' own
// files by the words after their team identity.
TEST(FileContents, NamesWhatAFileHoldsAndItsWindow)
{
    struct Case {
        const char* pathText;
        const char* what; // nullptr: not a file of the program
        const char* window;
    };
    const Case cases[] = {
        {"app.path TF02\\game\\TFGameWinner.dat", "the game-winning goal", "frmDisplay"},
        {"APP.PATH TF02\\GAME\\TFGAMECOACHES.DAT", "the head coaches of the game", "frmCoaches"},
        {"app.path TF02\\Game\\Coaches\\HS\\Moose River Boys H.S. RS headcoach.dat",
            "the head coach a team keeps from game to game", "frmCoaches"},
        {"app.path TF02\\Teams\\HS\\TFMoose River Boys H.S. RS Roster.dat", "a team's roster", "frmRosters"},
        {"app.path TF02\\Game\\TFAttendance.dat", "the rink and game details", "frmAttendance"},
        {"app.path TF02\\Game\\TFColors.dat.bad", nullptr, nullptr},
        {"app.path TF02\\Game\\XTFColors.dat", nullptr, nullptr},
        {"app.path TF02\\Game\\Coaches\\HS\\ headcoach.dat", nullptr, nullptr}, // no team before it
    };
    for (const Case& c : cases) {
        auto contents = ContentsOfFile(c.pathText);
        ASSERT_EQ(contents.has_value(), c.what != nullptr) << c.pathText;
        if (contents) {
            EXPECT_EQ(contents->what, c.what) << c.pathText;
            EXPECT_EQ(contents->window, c.window) << c.pathText;
        }
    }
}

// Whatever file the program keeps: those it names, and a team's own files
// after any team identity.
TEST(FileContents, EveryDataFileIsKnown)
{
    for (const char* path : paths::AllDataFiles)
        EXPECT_TRUE(ContentsOfFile(path).has_value()) << path;
    for (const char* end : paths::AllTeamFileEnds)
        EXPECT_TRUE(ContentsOfFile(std::string("app.path TF02\\Game\\Moose River Boys H.S. RS") + end).has_value())
            << end;
}

} // namespace
} // namespace tf
