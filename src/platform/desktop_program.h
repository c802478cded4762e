// Starts one of the desktop's helper programs (the document opener, the mail
// launcher) with an argument list, never through a shell, and tells the
// caller when it gave up. Such a helper finds out that nothing can take the
// request only after it has started, and reports that by its exit status; it
// may also wait for the program it started, so it is watched without waiting.
#pragma once

#include <functional>
#include <string>
#include <vector>

// False when the program could not be started at all. Otherwise `failed`
// runs on the window thread once the program has ended with a failure status.
bool StartDesktopProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::function<void()> failed);
