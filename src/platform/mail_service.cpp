#include "platform/mail_service.h"

#include "platform/desktop_program.h"

#include <QStringList>

namespace {

class DesktopMail : public MailService {
  public:
    // The launcher says "no method available" by its exit status, after it started.
    void Compose(const MailMessage& message, std::function<void()> failed) override {
        std::vector<std::string> arguments;
        for (const QString& argument : MailProgramArguments(message))
            arguments.push_back(argument.toLocal8Bit().toStdString());
        if (!StartDesktopProgram("xdg-email", arguments, failed) && failed) failed();
    }
};

DesktopMail desktopMail;
MailService* current = &desktopMail;

} // namespace

QStringList MailProgramArguments(const MailMessage& message) {
    QStringList arguments{"--utf8"};
    // The mail program refuses an option without its text, so empty ones are left out.
    if (!message.Subject.empty()) arguments << "--subject" << QString::fromLatin1(message.Subject.c_str());
    if (!message.Body.empty()) arguments << "--body" << QString::fromLatin1(message.Body.c_str());
    for (const std::string& file : message.Attachments)
        arguments << "--attach" << QString::fromLocal8Bit(file.c_str());
    // "--to" keeps an address that starts with a dash from reading as an option.
    for (const std::string& recipient : message.Recipients)
        arguments << "--to" << QString::fromLatin1(recipient.c_str());
    return arguments;
}

MailService& Mail() {
    return *current;
}

void SetMail(MailService* service) {
    current = service ? service : &desktopMail;
}
