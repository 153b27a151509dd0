/*
 * Maps path texts separated by "\" or "/" onto files below a working folder, and builds a fixed
 * folder tree there. resolve and makeFolder split the text the same way and turn away any text
 * with an empty, "." or ".." name through spelledPath. Both try the exact spelling first and only
 * then walk name by name with matchEntry, which picks an existing entry whatever its case.
 * folderTree lists the folder texts with parents before children, and makeTree makes each in that
 * order. equalsIgnoringCase is declared in the header, so matchEntry can call it before its
 * definition.
 */
#include "store/data_folder.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace tf {

namespace fs = std::filesystem;

namespace {

// Splits on both kinds of separator and keeps empty names: "a\\\\b" gives {"a", "", "b"}, a
// trailing separator adds a final "", and an empty text gives {""}. spelledPath then turns each of
// these away.
std::vector<std::string> splitPathText(std::string_view text)
{
    std::vector<std::string> names;
    std::string current;
    for (char c : text) {
        if (c == '\\' || c == '/') {
            names.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    names.push_back(current);
    return names;
}

// The existing entry of `folder` whose name equals `name` without regard to
// case, preferring the exact spelling; else the name as given.
fs::path matchEntry(const fs::path& folder, const std::string& name)
{
    // The error_code overloads keep exists and the iterator from throwing. A folder that cannot be
    // listed sets ec, so the loop never runs and the name comes back as spelled.
    std::error_code ec;
    fs::path exact = folder / name;
    if (fs::exists(exact, ec))
        return exact;
    // Only reached when the exact spelling is missing, so the first entry in directory order that
    // matches without regard to case wins.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (equalsIgnoringCase(it->path().filename().string(), name))
            return it->path();
    }
    // When nothing matches, the spelled path is returned so that makeFolder can create it there;
    // resolve then yields a path that does not exist yet.
    return exact;
}

} // namespace

DataFolder::DataFolder(fs::path workingFolder) : base_(std::move(workingFolder)) {}

namespace {

// The path as spelled, when every name in it may stand in the data folder.
std::optional<fs::path> spelledPath(const fs::path& base, const std::vector<std::string>& names)
{
    fs::path path = base;
    for (const std::string& name : names) {
        // Turning these names away keeps every result below base_: "Game\\..\\x" and "Game\\\\x"
        // both give nullopt.
        if (name.empty() || name == "." || name == "..")
            return std::nullopt;
        path /= name;
    }
    return path;
}

} // namespace

std::optional<fs::path> DataFolder::resolve(std::string_view pathText) const
{
    const std::vector<std::string> names = splitPathText(pathText);
    std::optional<fs::path> spelled = spelledPath(base_, names);
    std::error_code ec;
    // One look when the path stands as spelled, the common case; else name
    // by name without regard to case.
    if (!spelled || fs::exists(*spelled, ec))
        return spelled;
    // Reached only when every name is acceptable but the spelled path is missing. After the first
    // name that matches nothing, later calls find no folder to list, so the remaining names keep
    // their spelling.
    fs::path result = base_;
    for (const std::string& name : names)
        result = matchEntry(result, name);
    return result;
}

// Returns false for a text that spelledPath turns away. Returns true at once when the exact
// spelling is already a directory.
bool DataFolder::makeFolder(std::string_view pathText) const
{
    const std::vector<std::string> names = splitPathText(pathText);
    std::optional<fs::path> spelled = spelledPath(base_, names);
    std::error_code ec;
    if (!spelled)
        return false;
    if (fs::is_directory(*spelled, ec))
        return true;
    // Each level is made parent first: "a\\b\\c" makes a, then a\\b, then a\\b\\c. A level that
    // already exists in another case is reused, not duplicated.
    fs::path current = base_;
    for (const std::string& name : names) {
        current = matchEntry(current, name);
        std::error_code ec;
        if (!fs::is_directory(current, ec)) {
            // This fails when a file that is not a directory holds the name, or when the parent is
            // missing. Deeper levels are then not tried.
            fs::create_directory(current, ec);
            if (ec)
                return false;
        }
    }
    return true;
}

// Built once on the first call; every caller shares the same list by reference.
const std::vector<std::string>& ageFolderNames()
{
    static const std::vector<std::string> names = {"Atom", "Coll", "Jr", "HS", "Jrgd", "Ban", "PW",
        "Sq", "U19", "U18", "U17", "U16", "U15", "U14", "U10", "U12", "Adult", "TierI", "TierII",
        "Other"};
    return names;
}

std::vector<std::string> folderTree()
{
    // Spelled the same as paths::DataFolder.
    const std::string root = "app.path TF02";
    std::vector<std::string> tree = {root, root + "\\Teams"};
    for (const std::string& age : ageFolderNames())
        tree.push_back(root + "\\Teams\\" + age);
    tree.push_back(root + "\\Game");
    tree.push_back(root + "\\Game\\Coaches");
    std::vector<std::string> coachFolders = ageFolderNames();
    // The coach folders are made with "U12" before "U10".
    auto u10 = std::find(coachFolders.begin(), coachFolders.end(), "U10");
    // Needs "U10" present and not last in ageFolderNames; otherwise u10 + 1 runs past the end.
    std::iter_swap(u10, u10 + 1);
    for (const std::string& age : coachFolders)
        tree.push_back(root + "\\Game\\Coaches\\" + age);
    return tree;
}

// makeFolder's results are ignored. A folder that failed is tried again as a parent of each later
// folder below it.
void DataFolder::makeTree() const
{
    for (const std::string& folder : folderTree())
        makeFolder(folder);
}

// Turns away any "..", control bytes 0 to 31 and 127, and the nine characters listed, so "a.b"
// passes and "a..b" fails. An empty text passes.
bool isSafeFileNamePart(std::string_view text)
{
    if (text.find("..") != std::string_view::npos)
        return false;
    for (unsigned char c : text) {
        if (c < 32 || c == 127)
            return false;
        if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    return true;
}

// Lengths must match first, then each byte is folded with std::tolower in the current locale. The
// bytes go through unsigned char so that values above 127 are valid arguments.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace tf
