/*
 * Builds the texts of the file-failure notices, each naming the file by its quoted path and, where
 * ContentsOfFile knows it, by what it holds.
 */
#include "core/prompts.h"

#include "core/file_contents.h"

namespace tf {

namespace {

// The file, and what it holds where the program knows it.
std::string theFile(const std::string& pathText)
{
    std::string text = "The file \"" + pathText + "\"";
    if (auto contents = ContentsOfFile(pathText))
        text += ", which holds " + contents->what + ",";
    return text;
}

// Begins with two spaces, since it always follows a finished sentence.
constexpr const char* kReadItAndStartAgain = "  Check that the file can be read, then start the program again.";

} // namespace

std::string saveFailureText(const std::string& pathText)
{
    return "The file \"" + pathText
        + "\" could not be saved.  Check that the data folder can be written to, then try again.";
}

std::string leftAsItIsText(const std::string& pathText)
{
    return theFile(pathText) + " cannot be read.  It is left as it is and the program goes on without it."
        + kReadItAndStartAgain;
}

std::string refusedSaveText(const std::string& pathText, bool somethingNew)
{
    if (!somethingNew)
        return theFile(pathText) + " cannot be read, so it is left as it is." + kReadItAndStartAgain;
    // With something new meant for the file, the notice leads with what is not saved, or with a
    // general phrase when the file's contents are unknown.
    auto contents = ContentsOfFile(pathText);
    return "Not saved: " + (contents ? contents->what : std::string("what was just entered")) + ".  The file \""
        + pathText + "\" cannot be read, so it is left as it is." + kReadItAndStartAgain;
}

} // namespace tf
