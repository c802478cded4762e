/*
 * Checks how a score mail is put together and read back. ScoreMailBody joins fixed labels with the
 * player's entries, BuildScoreMailDescription adds recipient, subject and one attachment for each
 * defined mission as ordered pairs, and ReadMailDescription turns such pairs into a mail. The
 * fixture copies the global mission list before each test and puts it back afterwards, because one
 * of the tests refills it.
 */
#include "frontend/score_submission.h"

#include "core/scenario_record.h"
#include "sample_game.h"

#include <gtest/gtest.h>

namespace {

class ScoreSubmission : public ::testing::Test {
  protected:
    void SetUp() override { saved = Scenarios; }
    void TearDown() override { Scenarios = saved; }
    BoundedArray<ScenarioRecord, 1, ScenarioCount> saved;
    TemporaryGameFolder folder{"submission"};
};

} // namespace

TEST_F(ScoreSubmission, BodyHoldsEveryLabelAlsoWithNothingBetweenThem) {
    EXPECT_EQ(ScoreMailBody({}), " ALL Score Tables included:NICK NAME: EMAIL: c1: c2: c3:");
    EXPECT_EQ(ScoreMailBody({"Ana", "ana@mail.example", "one", "two", "three"}),
              " ALL Score Tables included:NICK NAME:Ana EMAIL:ana@mail.example c1:one c2:two c3:three");
}

TEST_F(ScoreSubmission, EveryDefinedMissionsTableIsAttachedInSlotOrder) {
    Scenarios.Fill(ScenarioRecord{});
    for (int slot = 1; slot <= 34; ++slot) {
        // From 21 on the missions lie three slots higher, so slots 21 to 23 stay empty and mission
        // 21 is in slot 24. The attachments must pass over the gap and still be numbered without
        // one.
        Scenarios[slot + (slot > 20 ? 3 : 0)].Number = static_cast<u16>(slot);
        Scenarios[slot + (slot > 20 ? 3 : 0)].TableNumber = static_cast<u8>(100 + slot);
    }
    const MailDescription description = BuildScoreMailDescription({"Ana", "", "", "", ""});
    // Recipient, subject and body come first, so attachment i is element 3 + i and the last,
    // number 33, is element 36.
    ASSERT_EQ(description.size(), 3u + 34u);
    EXPECT_EQ(description[0], (std::pair<std::string, std::string>{"to", ScoreCollectionAddress}));
    EXPECT_EQ(description[1], (std::pair<std::string, std::string>{"subject", "KRVD Score Submission"}));
    EXPECT_EQ(description[2].first, "body");
    for (int i = 0; i < 34; ++i) {
        EXPECT_EQ(description[3 + i].first, "attachment" + std::to_string(i));
        EXPECT_EQ(description[3 + i].second,
                  folder.Path() + "/BIN/BAZ/Sk" + std::to_string(101 + i) + ".obj");
    }

    const ScoreMail mail = ReadMailDescription(description);
    EXPECT_EQ(mail.Recipients, (std::vector<std::string>{ScoreCollectionAddress}));
    EXPECT_EQ(mail.Subject, "KRVD Score Submission");
    EXPECT_EQ(mail.Body, description[2].second);
    ASSERT_EQ(mail.Attachments.size(), 34u);
    EXPECT_EQ(mail.Attachments[33], description[36].second);
}

TEST_F(ScoreSubmission, AttachmentsEndAtTheFirstMissingOrEmptyOneAndAnEmptyAddressNamesNoRecipient) {
    // Attachments are looked up by their key and not by position. Number 2 is there but empty, so
    // the reading ends after "/b", although "/d" stands before it in the list and "/e" after it.
    const ScoreMail mail = ReadMailDescription({{"to", ""},
                                                {"attachment0", "/a"},
                                                {"attachment1", "/b"},
                                                {"attachment3", "/d"},
                                                {"attachment2", ""},
                                                {"attachment4", "/e"}});
    EXPECT_TRUE(mail.Recipients.empty());
    EXPECT_EQ(mail.Attachments, (std::vector<std::string>{"/a", "/b"}));
    // Without an attachment0 the reading ends at once, even though attachment1 is there.
    EXPECT_TRUE(ReadMailDescription({{"attachment1", "/b"}}).Attachments.empty());
}
