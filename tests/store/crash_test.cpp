// A program killed in the middle of its saves never leaves a torn file.
#include "store/data_store.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace tf {
namespace {

constexpr const char* kFiles[] = {
    "app.path TF02\\Game\\TFColors.dat",
    "app.path TF02\\Game\\TFDisplay.dat",
};
constexpr int kLinesPerFile = 300;

// A file whose every line names the same generation: any mixture of two
// saves shows as lines that differ.
DataWriter generation(int g)
{
    DataWriter out;
    for (int i = 0; i < kLinesPerFile; ++i)
        out.text("generation " + std::to_string(g) + " line " + std::to_string(i));
    return out;
}

// The generation a file holds whole, or -1 when it is torn or unreadable.
int wholeGeneration(const DataStore& store, const char* file)
{
    auto reader = store.open(file);
    if (!reader)
        return -1;
    int found = -1;
    for (int i = 0; i < kLinesPerFile; ++i) {
        auto text = reader->readText();
        if (!text)
            return -1;
        int g = -1;
        char rest[32] = {};
        if (std::sscanf(text->c_str(), "generation %d line %31s", &g, rest) != 2 || rest != std::to_string(i))
            return -1;
        if (found != -1 && g != found)
            return -1;
        found = g;
    }
    return reader->atEnd() ? found : -1;
}

TEST(Crash, KilledAtRandomPointsEveryFileIsWhollyOldOrNew)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    for (const char* file : kFiles)
        ASSERT_TRUE(store.save(file, generation(0)));

    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> pause(0, 3000); // microseconds
    for (int kill = 0; kill < 1000; ++kill) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves in a loop until killed, each file one generation further;
            // says so once the first round is on disk.
            close(started[0]);
            int g = 1 + kill * 100000;
            for (;;) {
                for (const char* file : kFiles)
                    store.save(file, generation(g));
                if (g == 1 + kill * 100000) {
                    char done = 1;
                    (void)!write(started[1], &done, 1);
                    close(started[1]);
                }
                ++g;
            }
        }
        close(started[1]);
        // On a loaded machine the child may not be scheduled for a while, so
        // the pause counts from its first save, not from the fork.
        char done = 0;
        ASSERT_EQ(read(started[0], &done, 1), 1) << "the child died before it saved";
        close(started[0]);
        usleep(static_cast<useconds_t>(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (const char* file : kFiles) {
            int g = wholeGeneration(store, file);
            ASSERT_NE(g, -1) << file << " torn after kill " << kill;
            // The child's first round was on disk before the kill.
            ASSERT_GE(g, 1 + kill * 100000) << file << " lost a save after kill " << kill;
        }
    }
}

} // namespace
} // namespace tf
