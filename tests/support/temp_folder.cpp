/*
 * Makes a fresh folder in the system's temporary directory for each TempFolder and deletes it with
 * everything in it when the object ends. Its methods read, write, test, remove and list files by
 * paths relative to that folder. The free functions build and split the CR LF ended, quoted lines
 * of data files for tests.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tf::test {

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // mkdtemp replaces the trailing XXXXXX in place with a unique suffix and creates the folder,
    // so pattern then holds the real path.
    std::string pattern = (fs::temp_directory_path() / "tallyforge-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // The error code form keeps the destructor from throwing, even when the folder cannot be fully
    // removed.
    fs::remove_all(path_, ec);
}

void TempFolder::write(const std::string& relative, const std::string& bytes) const
{
    fs::path target = path_ / relative;
    // Missing parent folders of a path such as "a/b.txt" are made first, so a write into a new
    // subfolder works.
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out << bytes;
}

std::string TempFolder::read(const std::string& relative) const
{
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool TempFolder::exists(const std::string& relative) const { return fs::exists(path_ / relative); }

void TempFolder::remove(const std::string& relative) const { fs::remove(path_ / relative); }

std::set<std::string> TempFolder::files() const
{
    std::set<std::string> out;
    // Names come back "/" separated and sorted by the set, whatever the platform's separator.
    for (auto& entry : fs::recursive_directory_iterator(path_))
        if (entry.is_regular_file())
            out.insert(fs::relative(entry.path(), path_).generic_string());
    return out;
}

std::set<std::string> TempFolder::folders() const
{
    std::set<std::string> out;
    for (auto& entry : fs::recursive_directory_iterator(path_))
        if (entry.is_directory())
            out.insert(fs::relative(entry.path(), path_).generic_string());
    return out;
}

std::map<std::string, std::string> TempFolder::contents() const
{
    std::map<std::string, std::string> out;
    for (const std::string& name : files())
        out[name] = read(name);
    return out;
}

std::string quotedLines(const std::vector<std::string>& texts)
{
    std::string out;
    for (const auto& t : texts)
        out += "\"" + t + "\"\r\n";
    return out;
}

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    DataReader reader(bytes);
    while (auto text = reader.readText())
        lines.push_back(*text);
    return lines;
}

std::string repeatLine(const std::string& line, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += line + "\r\n";
    return out;
}

} // namespace tf::test
