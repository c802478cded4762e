// Opens a document (the help page) with the desktop's default program, without waiting.
#pragma once

#include <string>

class ShellService {
  public:
    virtual ~ShellService() = default;
    // True when the desktop took the request.
    virtual bool Open(const std::string& path) = 0;
};

ShellService& Shell();
// Installs a service (not owned); nullptr brings back the desktop's.
void SetShell(ShellService* service);
