// What a save or a start-up read does when the disk or a file fails: the
// previous file stays whole and the scorekeeper is told which file failed.
#include "store/load_or_create.h"
#include "support/temp_folder.h"
#include "support/unreadable_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include <sys/mount.h>
#include <unistd.h>

namespace tf {
namespace {

using test::quotedLines;
using test::TempFolder;

constexpr const char* kFile = "app.path TF02\\Game\\TFColors.dat";
constexpr const char* kDiskFile = "app.path TF02/Game/TFColors.dat";

// A disk that fills up at the nth write call, and files that cannot be read.
class FailingFiles : public FileSystem {
public:
    int failAtWrite = 0; // 0: never
    std::set<std::filesystem::path> unreadable;
    mutable int writes = 0;

    long writeSome(int fd, const char* data, std::size_t size) const override
    {
        if (failAtWrite && ++writes >= failAtWrite) {
            errno = ENOSPC;
            return -1;
        }
        // One byte at a time, so that a long file takes many writes.
        return FileSystem::writeSome(fd, data, size < 1 ? size : 1);
    }
    std::optional<std::string> readFile(const std::filesystem::path& path) const override
    {
        if (unreadable.count(path))
            return std::nullopt;
        return FileSystem::readFile(path);
    }
    bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to) const override
    {
        return !unreadable.count(from) && FileSystem::copyFile(from, to);
    }
};

class StoreFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.folder().makeTree();
        store.setSaveFailureHandler([this](const std::string& path) { saveFailures.push_back(path); });
        store.setLeftAsItIsHandler([this](const std::string& path) { unreadable.push_back(path); });
    }
    std::filesystem::path disk(const std::string& relative) const { return work.path() / relative; }

    TempFolder work;
    FailingFiles files;
    DataStore store{DataFolder(work.path()), files};
    std::vector<std::string> saveFailures;
    std::vector<std::string> unreadable;
};

TEST_F(StoreFaults, AFullDiskAtAnyWriteLeavesThePreviousFileAndIsReported)
{
    const std::string previous = quotedLines({"old", "colours"});
    DataWriter next;
    next.text("a new and longer value");
    next.text("second");
    for (int n = 1; n <= static_cast<int>(next.bytes().size()); n += 5) {
        work.write(kDiskFile, previous);
        files.failAtWrite = n;
        files.writes = 0;
        saveFailures.clear();
        EXPECT_FALSE(store.save(kFile, next)) << "failing at write " << n;
        EXPECT_EQ(saveFailures, std::vector<std::string>{kFile});
        EXPECT_EQ(work.read(kDiskFile), previous) << "failing at write " << n;
    }
    EXPECT_EQ(work.files().count(std::string(kDiskFile) + ".tmp"), 0u) << "no temporary file is left";

    files.failAtWrite = 0;
    EXPECT_TRUE(store.save(kFile, next));
    EXPECT_EQ(work.read(kDiskFile), next.bytes());
}

TEST_F(StoreFaults, AFileThatCannotBeReadIsReportedAndNotOverwritten)
{
    const std::string bytes = quotedLines({"Goal", "lines"});
    work.write(kDiskFile, bytes);
    files.unreadable.insert(disk(kDiskFile));
    std::string a = "default", b = "default";
    EXPECT_EQ(loadOrCreate(store, kFile, {textField(a), textField(b)}), LoadOutcome::Unreadable);
    EXPECT_EQ(unreadable, std::vector<std::string>{kFile});
    EXPECT_EQ(a, "default") << "the values in memory stand";
    files.unreadable.clear();
    EXPECT_EQ(work.read(kDiskFile), bytes);
    EXPECT_FALSE(work.exists(std::string(kDiskFile) + ".bad"));

    files.unreadable.insert(disk(kDiskFile));
    std::vector<std::string> lines;
    EXPECT_EQ(loadListOrCreate(store, kFile, 10, &lines), LoadOutcome::Unreadable);
    files.unreadable.clear();
    EXPECT_EQ(work.read(kDiskFile), bytes);
}

TEST_F(StoreFaults, AFileLeftAsItIsRefusesEverySaveOfTheRun)
{
    const std::string bytes = quotedLines({"Goal", "lines"});
    work.write(kDiskFile, bytes);
    files.unreadable.insert(disk(kDiskFile));
    std::vector<std::string> refused;
    store.setRefusedSaveHandler([&](const std::string& path) { refused.push_back(path); });
    std::string a = "default", b = "default";
    ASSERT_EQ(loadOrCreate(store, kFile, {textField(a), textField(b)}), LoadOutcome::Unreadable);
    files.unreadable.clear(); // readable again later in the run: still left alone

    DataWriter next;
    next.text("typed later");
    // Under any spelling of its path, and told once.
    for (const char* path : {kFile, "app.path TF02\\game\\tfcolors.dat"}) {
        EXPECT_FALSE(store.save(path, next));
        EXPECT_TRUE(store.refusesSaves(path));
    }
    EXPECT_EQ(refused, std::vector<std::string>{kFile});
    EXPECT_TRUE(saveFailures.empty()) << "a refusal is no failed write";
    EXPECT_EQ(work.read(kDiskFile), bytes);
    EXPECT_FALSE(work.exists(std::string(kDiskFile) + ".tmp"));

    const char* other = "app.path TF02\\Game\\TFPerLen.dat";
    EXPECT_FALSE(store.refusesSaves(other));
    EXPECT_TRUE(store.save(other, next)) << "every other file saves as usual";
    EXPECT_EQ(work.read("app.path TF02/Game/TFPerLen.dat"), next.bytes());
}

// A file that no loader reads at the start, first read later in the run:
// the same rule. It is told once, reads as unreadable for the rest of the
// run even once the disk gives it again, and no save replaces it.
TEST_F(StoreFaults, AFileFirstReadLaterThatCannotBeReadIsLeftAsItIs)
{
    const char* teamFile = "app.path TF02\\Game\\Coaches\\HS\\Hawks Boys H.S. RS headcoach.dat";
    const char* teamDisk = "app.path TF02/Game/Coaches/HS/Hawks Boys H.S. RS headcoach.dat";
    const std::string bytes = quotedLines({"Marsh, Dana"});
    work.write(teamDisk, bytes);
    files.unreadable.insert(disk(teamDisk));
    std::vector<std::string> refused;
    store.setRefusedSaveHandler([&](const std::string& path) { refused.push_back(path); });

    EXPECT_FALSE(store.open(teamFile));
    EXPECT_EQ(unreadable, std::vector<std::string>{teamFile});
    EXPECT_TRUE(store.refusesSaves(teamFile));
    files.unreadable.clear();
    EXPECT_FALSE(store.open(teamFile)) << "left as it is for the run";
    EXPECT_FALSE(store.keepAside(teamFile));
    EXPECT_EQ(unreadable.size(), 1u) << "told once";
    EXPECT_FALSE(work.exists(std::string(teamDisk) + ".bad"));

    for (const DataWriter& values : {listWriter({""}), listWriter({"Someone Else"})})
        EXPECT_FALSE(store.save(teamFile, values));
    EXPECT_EQ(refused, (std::vector<std::string>{teamFile, teamFile}))
        << "no loader went on with any values in its place: every change would bring something new";
    EXPECT_EQ(work.read(teamDisk), bytes);
    ASSERT_EQ(store.unwrittenFiles().size(), 1u);

    // Values that other files hold for it bring nothing new: nothing is lost.
    store.heldElsewhere(teamFile, listWriter({"Marsh, Dana"}));
    refused.clear();
    EXPECT_TRUE(store.saveIfNew(teamFile, listWriter({"Marsh, Dana"})));
    EXPECT_TRUE(store.unwrittenFiles().empty());
    EXPECT_FALSE(store.save(teamFile, listWriter({"Someone Else"})));
    EXPECT_EQ(refused, (std::vector<std::string>{teamFile})) << "a change again, after what the file holds";
    EXPECT_EQ(work.read(teamDisk), bytes);

    // Said of a file that is not left as it is, it changes nothing.
    store.heldElsewhere(kFile, listWriter({"x"}));
    EXPECT_FALSE(store.refusesSaves(kFile));
}

// A refused change is told once, however often the program saves it again:
// a Return, a printout and the ending each save what the windows hold.
TEST_F(StoreFaults, ARefusedChangeIsToldOnce)
{
    work.write(kDiskFile, quotedLines({"kept"}));
    files.unreadable.insert(disk(kDiskFile));
    std::vector<std::string> refused;
    store.setRefusedSaveHandler([&](const std::string& path) { refused.push_back(path); });
    std::string a = "kept";
    ASSERT_EQ(loadOrCreate(store, kFile, {textField(a)}), LoadOutcome::Unreadable);
    DataWriter held, first, second;
    held.text("kept");
    first.text("first");
    second.text("second");

    struct Step {
        const DataWriter& values;
        std::size_t told; // refusals told so far
        std::size_t unwritten;
    };
    const Step steps[] = {
        {first, 1, 1},  // a change: told
        {first, 1, 1},  // the same change saved again: not told again, still not on the disk
        {second, 2, 1}, // another change
        {held, 2, 0},   // back to what the program went on with: nothing lost, nothing told
        {second, 3, 1}, // the change once more is new again
    };
    for (const Step& step : steps) {
        EXPECT_FALSE(store.save(kFile, step.values));
        EXPECT_EQ(refused.size(), step.told);
        EXPECT_EQ(store.unwrittenFiles().size(), step.unwritten);
    }
    SaveWatch watch(store);
    EXPECT_FALSE(store.save(kFile, second));
    EXPECT_EQ(watch.failures().size(), 1u) << "a watch learns of it all the same";
    EXPECT_EQ(refused.size(), 3u);
    files.unreadable.clear();
    EXPECT_EQ(work.read(kDiskFile), quotedLines({"kept"}));
}

TEST_F(StoreFaults, AWatchLearnsWhatWasNotWrittenAndAQuietOneTakesTheMessages)
{
    work.write(kDiskFile, quotedLines({"kept"}));
    files.unreadable.insert(disk(kDiskFile));
    std::vector<std::string> refused;
    store.setRefusedSaveHandler([&](const std::string& path) { refused.push_back(path); });
    std::string a;
    ASSERT_EQ(loadOrCreate(store, kFile, {textField(a)}), LoadOutcome::Unreadable);
    const char* other = "app.path TF02\\Game\\TFPerLen.dat";
    DataWriter next;
    next.text("typed");

    {
        SaveWatch outer(store, SaveWatch::Reports::Quiet);
        {
            SaveWatch inner(store);
            EXPECT_FALSE(store.save(kFile, next));
            files.failAtWrite = 1;
            files.writes = 0;
            EXPECT_FALSE(store.save(other, next));
            files.failAtWrite = 0;
            EXPECT_TRUE(inner.writeFailed());
            ASSERT_EQ(inner.failures().size(), 2u);
            EXPECT_TRUE(inner.failures()[0].refused);
            EXPECT_EQ(inner.failures()[1].pathText, other);
            EXPECT_FALSE(inner.failures()[1].refused);
        }
        ASSERT_EQ(store.unwrittenFiles().size(), 2u) << "both hold less than was last meant for them";
        EXPECT_TRUE(store.save(other, next));
        EXPECT_EQ(outer.failures().size(), 2u) << "a save that succeeds is no failure";
        EXPECT_TRUE(refused.empty() && saveFailures.empty()) << "the quiet watch's owner says it";
        ASSERT_EQ(store.unwrittenFiles().size(), 1u) << "a later save brought the other through";
        EXPECT_EQ(store.unwrittenFiles().front().pathText, kFile);
        EXPECT_TRUE(store.unwrittenFiles().front().refused);
    }

    SaveWatch usual(store);
    EXPECT_FALSE(store.save(kFile, next));
    EXPECT_TRUE(refused.empty()) << "the quiet watch's owner told that change";
    DataWriter later;
    later.text("typed later");
    EXPECT_FALSE(store.save(kFile, later));
    EXPECT_FALSE(usual.writeFailed()) << "a refusal is no failed write";
    EXPECT_EQ(refused, std::vector<std::string>{kFile}) << "with no quiet watch the message is given";
}

// The values a loader goes on with stand in for the file left as it is: their
// save brings nothing new, so it is not told again, and neither a watch nor
// the ending counts it as lost.
TEST_F(StoreFaults, AFileLeftAsItIsHoldsTheValuesTheProgramWentOnWith)
{
    work.write(kDiskFile, quotedLines({"kept"}));
    files.unreadable.insert(disk(kDiskFile));
    std::vector<std::string> refused;
    store.setRefusedSaveHandler([&](const std::string& path) { refused.push_back(path); });
    std::string a = "default";
    ASSERT_EQ(loadOrCreate(store, kFile, {textField(a)}), LoadOutcome::Unreadable);
    DataWriter asLoaded, typed;
    asLoaded.text("default");
    typed.text("typed");
    EXPECT_TRUE(store.holdsAlready(kFile, asLoaded));
    EXPECT_FALSE(store.holdsAlready(kFile, typed));
    // Loaded again later, over what was typed since: it still stands for
    // the values of the start, which the typed ones are not.
    std::string typedSince = "typed";
    ASSERT_EQ(loadOrCreate(store, kFile, {textField(typedSince)}), LoadOutcome::Unreadable);
    EXPECT_FALSE(store.holdsAlready(kFile, typed));
    EXPECT_TRUE(store.holdsAlready(kFile, asLoaded));

    {
        SaveWatch watch(store);
        EXPECT_FALSE(store.save(kFile, asLoaded));
        EXPECT_TRUE(watch.failures().empty());
        EXPECT_TRUE(store.unwrittenFiles().empty());
        EXPECT_FALSE(store.save(kFile, typed));
        EXPECT_EQ(watch.failures().size(), 1u);
        EXPECT_EQ(store.unwrittenFiles().size(), 1u);
        EXPECT_FALSE(watch.keepsWindow()) << "the refusal was told; the Return goes on";
        EXPECT_FALSE(store.save(kFile, asLoaded));
        EXPECT_TRUE(store.unwrittenFiles().empty()) << "back to what it held: nothing is lost";
    }
    EXPECT_EQ(refused, std::vector<std::string>{kFile}) << "only the change is told";

    // Inside the ending's quiet watch a refusal keeps the window, to be
    // brought back; a failed write keeps it anywhere.
    SaveWatch ending(store, SaveWatch::Reports::Quiet);
    SaveWatch leaving(store);
    EXPECT_FALSE(store.save(kFile, typed));
    EXPECT_TRUE(leaving.keepsWindow());
    EXPECT_EQ(refused.size(), 1u) << "the ending says it";

    // An empty list is written as one empty text when created, and as none
    // when saved: both say nothing.
    const char* list = "app.path TF02\\Game\\TFOfficials.dat";
    work.write("app.path TF02/Game/TFOfficials.dat", quotedLines({"Ostrowski, Paul"}));
    files.unreadable.insert(disk("app.path TF02/Game/TFOfficials.dat"));
    ASSERT_EQ(loadListOrCreate(store, list, 10), LoadOutcome::Unreadable);
    EXPECT_TRUE(store.holdsAlready(list, listWriter({})));
    EXPECT_FALSE(store.holdsAlready(list, listWriter({"Quist, Anna"})));
    EXPECT_FALSE(store.holdsAlready(list, listWriter({"", "Quist, Anna"})));

    // A file that is not left as it is holds what its bytes are.
    const char* other = "app.path TF02\\Game\\TFPerLen.dat";
    EXPECT_FALSE(store.holdsAlready(other, typed)) << "missing";
    ASSERT_TRUE(store.save(other, typed));
    EXPECT_TRUE(store.holdsAlready(other, typed));
    EXPECT_FALSE(store.holdsAlready(other, asLoaded));
}

// A change undone before it could be written: the file holds what is meant
// for it again, so nothing is unwritten, and nothing is written or told.
TEST_F(StoreFaults, ASaveOfWhatAFileHoldsAlreadyUndoesItsEarlierFailure)
{
    const char* list = "app.path TF02\\Game\\TFOfficials.dat";
    work.write("app.path TF02/Game/TFOfficials.dat", quotedLines({"Ostrowski, Paul"}));
    files.unreadable.insert(disk("app.path TF02/Game/TFOfficials.dat"));
    ASSERT_EQ(loadListOrCreate(store, list, 10), LoadOutcome::Unreadable);
    int refusals = 0;
    store.setRefusedSaveHandler([&](const std::string&) { ++refusals; });
    const DataWriter typed = listWriter({"Quist, Anna"}), asOnDisk = listWriter({"kept"});
    work.write(kDiskFile, quotedLines({"kept"}));

    EXPECT_FALSE(store.save(list, typed));
    files.failAtWrite = 1;
    EXPECT_FALSE(store.save(kFile, typed));
    files.failAtWrite = 0;
    ASSERT_EQ(store.unwrittenFiles().size(), 2u);
    ASSERT_EQ(refusals, 1);
    ASSERT_EQ(saveFailures.size(), 1u);

    const auto written = std::filesystem::last_write_time(disk(kDiskFile));
    EXPECT_TRUE(store.saveIfNew(list, listWriter({})));
    EXPECT_TRUE(store.saveIfNew(kFile, asOnDisk));
    EXPECT_TRUE(store.unwrittenFiles().empty());
    EXPECT_EQ(refusals, 1) << "the file left as it is is not told of again";
    EXPECT_EQ(saveFailures.size(), 1u);
    EXPECT_EQ(std::filesystem::last_write_time(disk(kDiskFile)), written);

    EXPECT_TRUE(store.saveIfNew(kFile, typed));
    EXPECT_EQ(work.read(kDiskFile), quotedLines({"Quist, Anna"})) << "what is new is saved";
}

TEST_F(StoreFaults, AFileWithoutReadPermissionIsNotOverwritten)
{
    const std::string bytes = quotedLines({"Goal", "lines"});
    work.write(kDiskFile, bytes);
    test::UnreadableFile locked(disk(kDiskFile));
    if (!locked.stillReadable().empty())
        GTEST_SKIP() << locked.stillReadable() << ": the seam tests above cover this road";
    DataStore real = work.store();
    real.setLeftAsItIsHandler([this](const std::string& path) { unreadable.push_back(path); });
    std::string a = "default", b = "default";
    EXPECT_EQ(loadOrCreate(real, kFile, {textField(a), textField(b)}), LoadOutcome::Unreadable);
    DataWriter next;
    next.text("typed later");
    EXPECT_FALSE(real.save(kFile, next));
    locked.release();
    EXPECT_EQ(work.read(kDiskFile), bytes);
    EXPECT_EQ(unreadable, std::vector<std::string>{kFile});
}

TEST_F(StoreFaults, AFileCutInsideItsLastValueIsKeptAsideAndRewritten)
{
    // A period-lengths record cut from "...3060\r\n" to "...306".
    const std::string cut = "17\r\n17\r\n17\r\n0\r\n306";
    work.write(kDiskFile, cut);
    std::int16_t p1 = 0, p2 = 0, p3 = 0, ot = 0, game = 3060;
    EXPECT_EQ(loadOrCreate(store, kFile,
                  {numberField(p1), numberField(p2), numberField(p3), numberField(ot), numberField(game)}),
        LoadOutcome::Rewritten);
    EXPECT_EQ(game, 3060) << "the cut value is not taken";
    EXPECT_EQ(work.read(std::string(kDiskFile) + ".bad"), cut);
    EXPECT_EQ(work.read(kDiskFile), "17\r\n17\r\n17\r\n0\r\n3060\r\n");
}

// A real file system too small for the save, where this machine lets a test
// mount one.
TEST(FullDisk, ARealFullFileSystemReportsTheSaveAndKeepsThePreviousFile)
{
    TempFolder work;
    std::filesystem::path mountPoint = work.path() / "tiny";
    std::filesystem::create_directory(mountPoint);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "this machine does not let a test mount a small file system (" << std::strerror(errno)
                     << "); the failing-write seam test covers the full disk";
    struct Unmount {
        std::filesystem::path at;
        ~Unmount() { ::umount(at.c_str()); }
    } unmount{mountPoint};

    DataStore store{DataFolder(mountPoint)};
    store.folder().makeTree();
    std::vector<std::string> failures;
    store.setSaveFailureHandler([&](const std::string& path) { failures.push_back(path); });
    DataWriter small;
    small.text("kept");
    ASSERT_TRUE(store.save(kFile, small));
    DataWriter huge;
    huge.text(std::string(64 * 1024, 'x'));
    EXPECT_FALSE(store.save(kFile, huge));
    EXPECT_EQ(failures, std::vector<std::string>{kFile});
    auto reader = store.open(kFile);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->readText(), "kept");
}

} // namespace
} // namespace tf
