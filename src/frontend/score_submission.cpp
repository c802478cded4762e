/*
 * Describes the score mail as a list of named values and turns such a list back into a message.
 * The two halves agree only through the entry names, so the writer must number attachments from 0
 * without gaps, as the reader stops at the first number it cannot find.
 */
#include "frontend/score_submission.h"

#include "core/game_paths.h"
#include "core/scenario_record.h"

#include <algorithm>

namespace {
// The first entry of that name wins. A missing name and an empty value give the same result, so
// callers cannot tell them apart.
std::string Entry(const MailDescription& description, const std::string& name) {
    const auto found = std::find_if(description.begin(), description.end(),
                                    [&](const auto& entry) { return entry.first == name; });
    return found == description.end() ? "" : found->second;
}
} // namespace

std::string ScoreMailBody(const SubmissionForm& form) {
    return std::string(" ALL Score Tables included:") + "NICK NAME:" + form.NickName +
           " EMAIL:" + form.ContactAddress + " c1:" + form.Comment1 + " c2:" + form.Comment2 +
           " c3:" + form.Comment3;
}

MailDescription BuildScoreMailDescription(const SubmissionForm& form) {
    MailDescription description{
        {"to", ScoreCollectionAddress}, {"subject", "KRVD Score Submission"}, {"body", ScoreMailBody(form)}};
    // Advances only for defined missions: if just slots 1 and 3 are defined, their tables become
    // attachment0 and attachment1.
    int i = 0;
    for (const ScenarioRecord& scenario : Scenarios)
        if (scenario.Number != 0)
            description.emplace_back(
                "attachment" + std::to_string(i++),
                ResolveGamePath("\\BIN\\BAZ\\Sk" + std::to_string(scenario.TableNumber) + ".obj"));
    return description;
}

ScoreMail ReadMailDescription(const MailDescription& description) {
    ScoreMail mail;
    if (const std::string to = Entry(description, "to"); !to.empty()) mail.Recipients.push_back(to);
    mail.Subject = Entry(description, "subject");
    mail.Body = Entry(description, "body");
    for (int i = 0;; ++i) {
        const std::string path = Entry(description, "attachment" + std::to_string(i));
        if (path.empty()) break;
        mail.Attachments.push_back(path);
    }
    return mail;
}
