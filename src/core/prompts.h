#pragma once

#include <string>

namespace tf {

// Message boxes, reached through this seam so that a test can answer them.
class Prompts {
public:
    virtual ~Prompts() = default;
    // A message box with an OK button only.
    virtual void notice(const std::string& text) = 0;
    // A question answered yes (true) or no.
    virtual bool ask(const std::string& text) = 0;
};

std::string saveFailureText(const std::string& pathText);
std::string keepAsideFailureText(const std::string& pathText);
// Says what was just entered is not saved only when something new was.
std::string refusedSaveText(const std::string& pathText, bool somethingNew);

} // namespace tf
