// What the soak run reports when a game breaks a rule it checks.
#pragma once

#include <stdexcept>
#include <string>

class SoakFinding : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Finding(const std::string& what) {
    throw SoakFinding(what);
}
