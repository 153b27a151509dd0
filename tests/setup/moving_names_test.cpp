#include "setup/moving_names.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// A master list and a game list, each in its file.
const char* const kMaster = "app.path TF02\\Game\\TFMaster.dat";
const char* const kGame = "app.path TF02\\Game\\TFGameList.dat";
// The game list kept in a second file as well, as a team keeps its coaches.
const char* const kMirror = "app.path TF02\\Game\\TFMirror.dat";
enum : std::size_t { Master, Game };

struct MoveCase {
    const char* name;
    using Names = std::vector<std::string>;
    Names masterOnFile, gameOnFile; // before the save
    Names masterNow, gameNow;
    const char* fault;                   // the file that fails, if any
    bool refused;                        // left as it is since the start, rather than a failed write
    bool masterFirst;                    // the master list's file is written first
    Names masterAfter, gameAfter;   // what the files hold afterwards
    bool mirrored = false;          // the game list in a second file too, which holds what the first does
};

const MoveCase kCases[] = {
    {"to_a_refused_game_file", {"Ames", "Dunn"}, {}, {"Dunn"}, {"Ames"}, "TFGameList.dat", true, false,
        {"Ames", "Dunn"}, {}},
    {"to_a_game_file_that_fails", {"Ames", "Dunn"}, {}, {"Dunn"}, {"Ames"}, "TFGameList.dat", false, false,
        {"Ames", "Dunn"}, {}},
    {"to_a_game_file_that_fails_the_master_first", {"Ames", "Dunn"}, {}, {"Dunn"}, {"Ames"}, "TFGameList.dat",
        false, true, {"Ames", "Dunn"}, {}},
    {"back_to_a_master_file_that_fails", {"Dunn"}, {"Ames"}, {"Ames", "Dunn"}, {}, "TFMaster.dat", false, false,
        {"Dunn"}, {"Ames"}},
    {"back_to_a_refused_master_file", {"Dunn"}, {"Ames"}, {"Ames", "Dunn"}, {}, "TFMaster.dat", true, false,
        {"Dunn"}, {"Ames"}},
    {"written_whole_the_giver_first", {"Ames", "Dunn"}, {}, {"Dunn"}, {"Ames"}, nullptr, false, true, {"Dunn"},
        {"Ames"}},
    {"written_whole_the_receiver_first", {"Ames", "Dunn"}, {}, {"Dunn"}, {"Ames"}, nullptr, false, false, {"Dunn"},
        {"Ames"}},
    {"one_of_two_equal_names_moved", {"Ames", "Ames"}, {}, {"Ames"}, {"Ames"}, "TFGameList.dat", false, false,
        {"Ames", "Ames"}, {}},
    {"a_name_removed_is_not_kept", {"Ames", "Dunn", "Egan"}, {}, {"Egan"}, {"Ames"}, "TFGameList.dat", false, false,
        {"Ames", "Egan"}, {}},
    // The file a name left cannot let it go: the file it went to gives it back.
    {"from_a_master_file_that_fails", {"Ames", "Dunn"}, {}, {"Dunn"}, {"Ames"}, "TFMaster.dat", false, false,
        {"Ames", "Dunn"}, {}},
    {"from_a_master_file_that_fails_the_master_first", {"Ames", "Dunn"}, {}, {"Dunn"}, {"Ames"}, "TFMaster.dat",
        false, true, {"Ames", "Dunn"}, {}},
    {"from_a_refused_master_file", {"Ames", "Dunn"}, {}, {"Dunn"}, {"Ames"}, "TFMaster.dat", true, false,
        {"Ames", "Dunn"}, {}},
    // (A name stays behind: a file written empty takes no write a full disk could fail.)
    {"back_from_a_game_file_that_fails", {"Dunn"}, {"Ames", "Cole"}, {"Ames", "Dunn"}, {"Cole"}, "TFGameList.dat",
        false, false, {"Dunn"}, {"Ames", "Cole"}},
    {"back_from_a_refused_game_file", {"Dunn"}, {"Ames"}, {"Ames", "Dunn"}, {}, "TFGameList.dat", true, true,
        {"Dunn"}, {"Ames"}},
    // A list in two files is on file once both hold it, and kept whole as
    // the one that cannot be written is.
    {"written_whole_to_both_game_files", {"Ames", "Dunn"}, {}, {"Dunn"}, {"Ames"}, nullptr, false, false, {"Dunn"},
        {"Ames"}, true},
    {"to_a_game_list_whose_second_file_fails", {"Ames", "Dunn"}, {}, {"Dunn"}, {"Ames"}, "TFMirror.dat", false,
        false, {"Ames", "Dunn"}, {}, true},
    {"to_a_game_list_whose_first_file_is_refused", {"Ames", "Dunn"}, {}, {"Dunn"}, {"Ames"}, "TFGameList.dat", true,
        false, {"Ames", "Dunn"}, {}, true},
    {"back_from_a_game_list_whose_second_file_fails", {"Dunn"}, {"Ames", "Cole"}, {"Ames", "Dunn"}, {"Cole"},
        "TFMirror.dat", false, false, {"Dunn"}, {"Ames", "Cole"}, true},
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MovingNames : public ::testing::TestWithParam<MoveCase> {
protected:
    static std::string lines(const std::vector<std::string>& list)
    {
        std::string bytes;
        for (const std::string& name : list)
            bytes += "\"" + name + "\"\r\n";
        return bytes;
    }

    test::TempFolder work;
    test::RecordingFiles files;
    DataStore store{DataFolder(work.path()), files};
};

// Whatever file fails, a name moved stays in one list's files or the other's,
// never in neither nor in both; written whole, each file holds its list once
// it is done.
TEST_P(MovingNames, AMovedNameIsAlwaysInAFile)
{
    const MoveCase& c = GetParam();
    store.folder().makeTree();
    work.write("app.path TF02/Game/TFMaster.dat", lines(c.masterOnFile));
    work.write("app.path TF02/Game/TFGameList.dat", lines(c.gameOnFile));
    work.write("app.path TF02/Game/TFMirror.dat", lines(c.gameOnFile));
    if (c.fault && c.refused) {
        files.unreadable = {c.fault};
        ASSERT_FALSE(store.keepAside(std::string("app.path TF02\\Game\\") + c.fault));
    } else if (c.fault) {
        files.failingWrites = {c.fault};
    }
    std::vector<SortedList> onFiles = {SortedList(c.masterOnFile), SortedList(c.gameOnFile)};
    std::vector<NamesFile> written = {ListFile(kGame, Game)};
    if (c.mirrored)
        written.push_back(ListFile(kMirror, Game));
    written.insert(c.masterFirst ? written.begin() : written.end(), ListFile(kMaster, Master));

    EXPECT_EQ(SaveMovingNames(store, {SortedList(c.masterNow), SortedList(c.gameNow)}, onFiles, written),
        c.fault == nullptr);
    files.unreadable.clear();
    EXPECT_EQ(work.read("app.path TF02/Game/TFMaster.dat"), lines(c.masterAfter));
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameList.dat"), lines(c.gameAfter));
    EXPECT_EQ(work.read("app.path TF02/Game/TFMirror.dat"), lines(c.mirrored ? c.gameAfter : c.gameOnFile));
    EXPECT_EQ(onFiles[Master].items(), c.masterAfter) << "follows what the file holds";
    EXPECT_EQ(onFiles[Game].items(), c.gameAfter);
    // A file left as it is refuses the move before any file is written, so
    // that no other takes the name even for a moment.
    if (c.refused)
        EXPECT_TRUE(files.saves.empty()) << files.saves.begin()->first << " was written";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MovingNames, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tf
