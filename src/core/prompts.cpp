#include "core/prompts.h"

namespace tf {

std::string saveFailureText(const std::string& pathText)
{
    return "The file \"" + pathText
        + "\" could not be saved.  Check that the data folder can be written to, then try again.";
}

} // namespace tf
