#pragma once

#include "store/data_store.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tf::test {

// A fresh working folder for one test, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    DataStore store() const { return DataStore(DataFolder(path_)); }

    // Files below the working folder by their relative path ("/" separated).
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    void remove(const std::string& relative) const;
    std::set<std::string> files() const;   // every regular file, relative
    std::set<std::string> folders() const; // every folder, relative
    std::map<std::string, std::string> contents() const; // every file with its bytes

private:
    std::filesystem::path path_;
};

// "text" lines of a data file, quoted and CR LF ended.
std::string quotedLines(const std::vector<std::string>& texts);
// The texts of a data file's lines, up to the first that is none.
std::vector<std::string> linesOf(const std::string& bytes);
std::string repeatLine(const std::string& line, int times);

} // namespace tf::test
