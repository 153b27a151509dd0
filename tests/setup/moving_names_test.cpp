#include "setup/moving_names.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// A master list and a game list, each in its file.
const char* const kMaster = "app.path TF02\\Game\\TFMaster.dat";
const char* const kGame = "app.path TF02\\Game\\TFGameList.dat";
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

// Whatever file fails, a name moved stays in one file or the other, never in
// neither; written whole, each file holds its list once it is done.
TEST_P(MovingNames, AMovedNameIsAlwaysInAFile)
{
    const MoveCase& c = GetParam();
    store.folder().makeTree();
    work.write("app.path TF02/Game/TFMaster.dat", lines(c.masterOnFile));
    work.write("app.path TF02/Game/TFGameList.dat", lines(c.gameOnFile));
    if (c.fault && c.refused) {
        files.unreadable = {c.fault};
        ASSERT_FALSE(store.keepAside(std::string("app.path TF02\\Game\\") + c.fault));
    } else if (c.fault) {
        files.failingWrites = {c.fault};
    }
    std::vector<SortedList> onFiles = {SortedList(c.masterOnFile), SortedList(c.gameOnFile)};
    std::vector<NamesFile> written = {ListFile(kGame, Game)};
    written.insert(c.masterFirst ? written.begin() : written.end(), ListFile(kMaster, Master));

    EXPECT_EQ(SaveMovingNames(store, {SortedList(c.masterNow), SortedList(c.gameNow)}, onFiles, written),
        c.fault == nullptr);
    files.unreadable.clear();
    EXPECT_EQ(work.read("app.path TF02/Game/TFMaster.dat"), lines(c.masterAfter));
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameList.dat"), lines(c.gameAfter));
    EXPECT_EQ(onFiles[Master].items(), c.masterAfter) << "follows what the file holds";
    EXPECT_EQ(onFiles[Game].items(), c.gameAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MovingNames, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tf
