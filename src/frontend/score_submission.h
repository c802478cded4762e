// The mail that sends every local score table to the collection address: its
// description as name=value entries, and the message read back from them.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Where the score tables are sent.
constexpr const char* ScoreCollectionAddress = "scores@karvossa.example";

// "to", "subject", "body", then "attachment0", "attachment1", ... in order.
using MailDescription = std::vector<std::pair<std::string, std::string>>;

struct SubmissionForm {
    std::string NickName, ContactAddress, Comment1, Comment2, Comment3;
};

// One line of labels and the player's texts, joined without separators.
std::string ScoreMailBody(const SubmissionForm& form);
// The mail to the collection address with the score table of every defined
// mission, in slot order, as an attachment: real paths of the game folder.
MailDescription BuildScoreMailDescription(const SubmissionForm& form);

struct ScoreMail {
    std::vector<std::string> Recipients;
    std::string Subject;
    std::string Body;
    std::vector<std::string> Attachments;
};
// The message a description asks for: its one recipient when "to" is not
// empty, and the attachments "attachment0", "attachment1", ... up to the
// first one missing or empty.
ScoreMail ReadMailDescription(const MailDescription& description);
