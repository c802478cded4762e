// Hands a message to the user's mail program to compose: recipients,
// subject, body and attachments. The program is started with an argument
// list, never through a shell.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

struct MailMessage {
    std::vector<std::string> Recipients;
    std::string Subject;
    std::string Body;
    std::vector<std::string> Attachments; // real paths
    friend bool operator==(const MailMessage&, const MailMessage&) = default;
};

class MailService {
  public:
    virtual ~MailService() = default;
    // True when the mail program could be started.
    virtual bool Compose(const MailMessage& message) = 0;
};

MailService& Mail();
// Installs a service (not owned); nullptr brings back xdg-email.
void SetMail(MailService* service);

// The arguments given to xdg-email for a message: texts are the game's
// Latin-1, paths the file system's own bytes.
QStringList MailProgramArguments(const MailMessage& message);
