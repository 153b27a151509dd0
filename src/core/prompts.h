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
// A file left as it is for the run, since it cannot be read.
std::string leftAsItIsText(const std::string& pathText);
// A save refused to a file left as it is: what is not saved, named by what
// the file holds, only when something new was meant for it.
std::string refusedSaveText(const std::string& pathText, bool somethingNew);

} // namespace tf
