/*
 * Tests the files that hold the power-play figures, using a temporary folder's data store: the
 * four-line temporary file, the longer summary and the runner flag. A missing temporary file is
 * created from the in-memory summary. A short file leaves unread fields as they were. Typed texts
 * containing quotes and line breaks survive a save and read.
 */
#include "powerplay/power_play_files.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;

const char* kTemp = "app.path TF02/Game/TFTempPowerPlays.dat";
const char* kSummary = "app.path TF02/Game/TFPowerPlays.dat";
const char* kRunner = "app.path TF02/Game/TFPowerPlayRunner.dat";

TEST(PowerPlayFiles, TheTempFileIsReadOrWrittenAnewFromMemory)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();

    SpecialTeamsSummary s;
    // With no file present, the load creates one from the default summary, with four empty quoted
    // lines.
    EXPECT_EQ(LoadPowerPlayTemp(store, s), LoadOutcome::Created);
    EXPECT_EQ(work.read(kTemp), quotedLines({"", "", "", ""}));

    work.write(kTemp, quotedLines({"4:30", "0:00", "3", "0"}));
    EXPECT_EQ(LoadPowerPlayTemp(store, s), LoadOutcome::Read);
    EXPECT_EQ(s.HomePPTimeText, "4:30");
    EXPECT_EQ(s.VisitingPPAttemptsText, "0");

    // A one-line file is not a full read. The file is rewritten with the value read plus the three
    // other texts still in memory from the previous load.
    work.write(kTemp, quotedLines({"1:00"}));
    EXPECT_NE(LoadPowerPlayTemp(store, s), LoadOutcome::Read);
    EXPECT_EQ(work.read(kTemp), quotedLines({"1:00", "0:00", "3", "0"})) << "the value read stays";
}

TEST(PowerPlayFiles, AShortSummaryKeepsTheValuesNotRead)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    SpecialTeamsSummary s;
    s.HomePPGoals = 7;
    work.write(kSummary, quotedLines({"2:00", "1:00", "1", "1"}));
    // A summary holding only its four power-play lines fails to read, but keeps what it did read.
    // HomePPGoals, which was not read, stays 7.
    EXPECT_FALSE(ReadSpecialTeamsSummary(store, s));
    EXPECT_EQ(s.HomePPTimeText, "2:00");
    EXPECT_EQ(s.HomePPGoals, 7);

    std::int16_t flag = 5;
    // With no runner file the read fails and the flag is left unchanged.
    EXPECT_FALSE(ReadPowerPlayRunner(store, flag));
    EXPECT_EQ(flag, 5);
    work.write(kRunner, "1\r\n");
    EXPECT_TRUE(ReadPowerPlayRunner(store, flag));
    EXPECT_EQ(flag, 1);
}

TEST(PowerPlayFiles, TypedTextsWithQuotesAndLineBreaksReadBackWhole)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    SpecialTeamsSummary typed;
    // Quotes and a CRLF inside a text must be written so that they read back as one field.
    typed.HomePPTimeText = "4:30 \"about\"\r\nmore";
    typed.VisitingPPAttemptsText = "\"";
    ASSERT_TRUE(SavePowerPlayTemp(store, typed));
    ASSERT_TRUE(SaveSpecialTeamsSummary(store, typed));

    SpecialTeamsSummary temp, summary;
    ASSERT_TRUE(ReadPowerPlayTemp(store, temp));
    ASSERT_TRUE(ReadSpecialTeamsSummary(store, summary));
    for (const SpecialTeamsSummary* read : {&temp, &summary}) {
        EXPECT_EQ(read->HomePPTimeText, typed.HomePPTimeText);
        EXPECT_EQ(read->VisitingPPAttemptsText, typed.VisitingPPAttemptsText);
    }
}

} // namespace
} // namespace tf
