// Every data file damaged in many ways, one at a time, then the program
// started: it never crashes, and a file it cannot read is kept aside before
// it is written anew, so nothing typed is lost.
#include "app/startup.h"
#include "store/data_paths.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "teams/sample_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

namespace tf {
namespace {

using test::TempFolder;

// One way of damaging a file: the name appears in failure messages, and apply maps the original
// bytes to damaged ones using the shared generator.
struct Mutation {
    const char* name;
    std::function<std::string(const std::string&, std::mt19937&)> apply;
};

// Sets count random positions to random byte values. A position may be hit twice and a new value
// may equal the old one, so the result can match the input. Empty input returns a single 0x01
// byte, since the position range 0..size-1 needs at least one byte.
std::string flipBytes(std::string bytes, std::mt19937& random, int count)
{
    if (bytes.empty())
        return "\x01";
    std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int i = 0; i < count; ++i)
        bytes[at(random)] = static_cast<char>(value(random));
    return bytes;
}

const std::vector<Mutation>& mutations()
{
    // Built once, on first use. Only the byte flips draw on the generator; every other mutation
    // gives the same output for the same input.
    static const std::vector<Mutation> all = {
        {"empty", [](const std::string&, std::mt19937&) { return std::string(); }},
        {"cut in half", [](const std::string& b, std::mt19937&) { return b.substr(0, b.size() / 2); }},
        {"last line end cut",
            [](const std::string& b, std::mt19937&) { return b.size() > 1 ? b.substr(0, b.size() - 1) : b; }},
        {"line ends dropped",
            [](const std::string& b, std::mt19937&) {
                // Removes every CR and LF, so the whole file becomes a single line.
                std::string out;
                for (char c : b)
                    if (c != '\r' && c != '\n')
                        out += c;
                return out;
            }},
        {"first byte replaced", [](const std::string& b, std::mt19937&) { return "x" + b.substr(b.empty() ? 0 : 1); }},
        {"quote in the middle",
            [](const std::string& b, std::mt19937&) { return b.substr(0, b.size() / 2) + "\"" + b.substr(b.size() / 2); }},
        {"number beyond 16 bits", [](const std::string& b, std::mt19937&) { return "99999\r\n" + b; }},
        {"a long file", [](const std::string& b, std::mt19937&) { return test::repeatLine("\"x\"", 20000) + b; }},
        {"a very long line", [](const std::string& b, std::mt19937&) { return "\"" + std::string(100000, 'M') + "\"\r\n" + b; }},
        {"zero bytes", [](const std::string& b, std::mt19937&) { return std::string(b.size() + 3, '\0'); }},
        {"one byte flipped", [](const std::string& b, std::mt19937& r) { return flipBytes(b, r, 1); }},
        {"many bytes flipped", [](const std::string& b, std::mt19937& r) { return flipBytes(b, r, 12); }},
    };
    return all;
}

// The files a start writes back even when they read whole; the game's
// officials are made to agree with the referees' and linesmen's files.
const std::set<std::string> kWrittenBack = {
    "app.path TF02/Game/TFGoaliesDecisions.dat",
    "app.path TF02/Game/TFPowerPlayRunner.dat",
    "app.path TF02/Game/TFGameTeams.dat",
    "app.path TF02/Game/TFGameOfficials.dat",
};

TEST(StartupMutation, EveryDamagedFileIsReadOrKeptAsideAndTheProgramStarts)
{
    TempFolder work;
    test::UnsyncedFiles files;
    DataStore store{DataFolder(work.path()), files};
    {
        // The sample data is written through a session that ends with this block, before the
        // folder is captured as the baseline.
        Session first;
        MainMenuLoad(first, store);
        WriteSampleCoaches(store);
        WriteSampleOfficials(store);
        WriteSampleConferences(store);
        WriteSampleRosters(store, "HS");
    }
    const std::map<std::string, std::string> original = work.contents();
    // A fixed seed makes the random flips repeat from run to run.
    std::mt19937 random(20261212);
    int keptAside = 0;
    // Each file is damaged by each mutation in turn, with only one file damaged at a time.
    for (const auto& [file, bytes] : original) {
        for (const Mutation& m : mutations()) {
            // Every original file is restored, and any other file is removed (for example, a
            // leftover .bad), so each case starts from the baseline.
            for (const auto& [name, content] : original)
                work.write(name, content);
            for (const std::string& name : work.files())
                if (!original.count(name))
                    std::filesystem::remove(work.path() / name);
            const std::string damaged = m.apply(bytes, random);
            work.write(file, damaged);

            Session session;
            MainMenuLoad(session, store);
            const std::string after = work.read(file);
            const std::string aside = file + ".bad";
            const std::string what = file + " (" + m.name + ")";
            // A file set aside must hold the damaged bytes unchanged. If nothing was set aside,
            // the file must still read as damaged, unless it is one of the files every start
            // rewrites.
            if (work.exists(aside)) {
                EXPECT_EQ(work.read(aside), damaged) << what << ": the damaged file is kept aside whole";
                ++keptAside;
            } else if (!kWrittenBack.count(file)) {
                EXPECT_EQ(after, damaged) << what << ": rewritten without keeping the original";
            }
            // Once started, the folder reads whole: a second start keeps
            // nothing more aside.
            std::filesystem::remove(work.path() / aside);
            // The aside copy was removed first, so a new one here can only come from this second
            // start.
            Session again;
            MainMenuLoad(again, store);
            EXPECT_FALSE(work.exists(aside)) << what << ": still unreadable after the start";
        }
    }
    // At least one damaged file must have been set aside; otherwise no case checked the set-aside
    // path.
    EXPECT_GT(keptAside, 0);
}

} // namespace
} // namespace tf
