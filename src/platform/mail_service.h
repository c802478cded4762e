// Hands a message to the user's mail program to compose: recipients,
// subject, body and attachments. The program is started with an argument
// list, never through a shell.
#pragma once

#include <QStringList>
#include <functional>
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
    // `failed` runs on the window thread when no mail program took the
    // message: at once, or when the mail launcher gave up later.
    virtual void Compose(const MailMessage& message, std::function<void()> failed = {}) = 0;
};

MailService& Mail();
// Installs a service (not owned); nullptr brings back xdg-email.
void SetMail(MailService* service);

// The arguments given to xdg-email for a message: texts are the game's
// Latin-1, paths the file system's own bytes.
QStringList MailProgramArguments(const MailMessage& message);
