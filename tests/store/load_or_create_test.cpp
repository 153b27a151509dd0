/*
 * Checks loadOrCreate and its relatives, which read a file's values into caller-held fields. A
 * good file is read and its extra lines kept. A missing file is created from the fields' current
 * values. A damaged file is copied aside to ".bad" and rewritten. The list form is bounded in
 * length, and loadAndWriteBack always leaves exactly the fields' layout on disk.
 */
#include "store/load_or_create.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;
using test::TempFolder;

// The store takes backslashed paths; the TempFolder helpers take the same file with forward
// slashes.
constexpr const char* kFile = "app.path TF02\\Game\\TFColors.dat";
constexpr const char* kDiskFile = "app.path TF02/Game/TFColors.dat";

class LoadOrCreate : public ::testing::Test {
protected:
    void SetUp() override { store.folder().makeTree(); }
    TempFolder work;
    DataStore store = work.store();
};

TEST_F(LoadOrCreate, FixedLayoutReadWhole)
{
    work.write(kDiskFile, quotedLines({"255", "0"}) + "\"extra\"\r\n");
    std::string a = "old", b = "old";
    EXPECT_EQ(loadOrCreate(store, kFile, {textField(a), textField(b)}), LoadOutcome::Read);
    EXPECT_EQ(a, "255");
    EXPECT_EQ(b, "0");
    // Lines after the last field are left in the file, and no .bad copy is made.
    EXPECT_EQ(work.read(kDiskFile), quotedLines({"255", "0", "extra"})) << "extra lines stay";
    EXPECT_FALSE(work.exists(std::string(kDiskFile) + ".bad"));
}

TEST_F(LoadOrCreate, MissingFileIsCreatedFromMemory)
{
    std::string a = "1", b;
    std::int16_t n = 7;
    // The fields are written in order from the variables' current values, with the empty text as
    // "".
    EXPECT_EQ(loadOrCreate(store, kFile, {textField(a), textField(b), numberField(n)}), LoadOutcome::Created);
    EXPECT_EQ(work.read(kDiskFile), "\"1\"\r\n\"\"\r\n7\r\n");
    EXPECT_FALSE(work.exists(std::string(kDiskFile) + ".bad"));
}

TEST_F(LoadOrCreate, DamagedFileIsKeptAsideAndRewrittenWithWhatWasRead)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string rewritten;
    } cases[] = {
        {"cut short", "\"255\"\r\n", "\"255\"\r\n\"mem\"\r\n9\r\n"},
        {"text where a number stands", "\"1\"\r\n\"2\"\r\n\"3\"\r\n", "\"1\"\r\n\"2\"\r\n9\r\n"},
        {"number beyond 16 bits", "\"1\"\r\n\"2\"\r\n40000\r\n", "\"1\"\r\n\"2\"\r\n9\r\n"},
        {"unquoted text", "plain\r\n\"2\"\r\n3\r\n", "\"mem\"\r\n\"mem\"\r\n9\r\n"},
    };
    // Reading stops at the first value that fails. Fields before it keep what was read, while that
    // field and the ones after it keep their memory values. In "unquoted text" the first value
    // fails, so the later good values are ignored and the file is rewritten as mem, mem, 9.
    for (const auto& c : cases) {
        work.write(kDiskFile, c.bytes);
        std::string a = "mem", b = "mem";
        std::int16_t n = 9;
        EXPECT_EQ(loadOrCreate(store, kFile, {textField(a), textField(b), numberField(n)}),
            LoadOutcome::Rewritten)
            << c.name;
        EXPECT_EQ(work.read(kDiskFile), c.rewritten) << c.name;
        EXPECT_EQ(work.read(std::string(kDiskFile) + ".bad"), c.bytes) << c.name;
    }
}

TEST_F(LoadOrCreate, ListFiles)
{
    std::vector<std::string> out;
    // Missing: one empty text.
    EXPECT_EQ(loadListOrCreate(store, kFile, 3, &out), LoadOutcome::Created);
    EXPECT_EQ(work.read(kDiskFile), "\"\"\r\n");
    EXPECT_EQ(out, std::vector<std::string>{""});

    // Longer than its bound: read up to the bound, left as it is.
    const std::string longer = quotedLines({"a", "b", "c", "d", "e"});
    work.write(kDiskFile, longer);
    // A list longer than its bound is read only up to the bound, and the file is left untouched.
    EXPECT_EQ(loadListOrCreate(store, kFile, 3, &out), LoadOutcome::Read);
    EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(work.read(kDiskFile), longer);

    // An empty file is an empty list.
    work.write(kDiskFile, "");
    EXPECT_EQ(loadListOrCreate(store, kFile, 3, &out), LoadOutcome::Read);
    EXPECT_TRUE(out.empty());

    // Unreadable: kept aside, written anew with the lines given.
    work.write(kDiskFile, "\"a\"\r\n12\r\n");
    EXPECT_EQ(loadListOrCreate(store, kFile, 3, &out, {"Title"}), LoadOutcome::Rewritten);
    EXPECT_EQ(work.read(kDiskFile), "\"Title\"\r\n");
    EXPECT_EQ(work.read(std::string(kDiskFile) + ".bad"), "\"a\"\r\n12\r\n");
}

TEST_F(LoadOrCreate, WriteBackAlwaysLeavesTheExactLayout)
{
    work.write(kDiskFile, "\"H1Win \"\r\n\"V1Loss\"\r\n\"junk\"\r\n");
    std::string home, visiting;
    // The true in the first Field makes an empty home text be written as a bare line end, as the
    // save after clear() shows.
    std::vector<Field> fields = {Field{&home, nullptr, true}, textField(visiting)};
    EXPECT_EQ(loadAndWriteBack(store, kFile, fields), LoadOutcome::Read);
    // Reading writes the file back with its fields only, which drops the extra "junk" line.
    EXPECT_EQ(work.read(kDiskFile), "\"H1Win \"\r\n\"V1Loss\"\r\n");
    home.clear();
    EXPECT_TRUE(store.save(kFile, writeFields(fields)));
    EXPECT_EQ(work.read(kDiskFile), "\r\n\"V1Loss\"\r\n");
}

} // namespace
} // namespace tf
