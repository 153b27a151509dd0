#include "core/prompts.h"

namespace tf {

std::string saveFailureText(const std::string& pathText)
{
    return "The file \"" + pathText
        + "\" could not be saved.  Check that the data folder can be written to, then try again.";
}

std::string keepAsideFailureText(const std::string& pathText)
{
    return "The file \"" + pathText
        + "\" cannot be read.  It was left as it is and the program goes on without it; check that the "
          "file can be read, then start the program again.";
}

std::string refusedSaveText(const std::string& pathText, bool somethingNew)
{
    return "The file \"" + pathText + "\" cannot be read, so it is left as it is"
        + (somethingNew ? ": what was just entered is not saved." : ".")
        + "  Check that the file can be read, then start the program again.";
}

} // namespace tf
