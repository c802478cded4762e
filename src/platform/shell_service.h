// Opens a document (the help page) with the desktop's default program, without waiting.
#pragma once

#include <functional>
#include <string>

class ShellService {
  public:
    virtual ~ShellService() = default;
    // `failed` runs on the window thread when nothing could open the
    // document: at once, or when the desktop's opener gave up later.
    virtual void Open(const std::string& path, std::function<void()> failed = {}) = 0;
};

ShellService& Shell();
// Installs a service (not owned); nullptr brings back the desktop's.
void SetShell(ShellService* service);
