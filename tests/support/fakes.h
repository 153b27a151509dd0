#pragma once

#include "core/clock.h"
#include "core/prompts.h"
#include "store/data_store.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace tf::test {

class FakeClock : public Clock {
public:
    LocalDateTime time{2026, 12, 12, 19, 5, 32, 6};
    LocalDateTime now() const override { return time; }
};

// Records every message and answers questions from a queue (no when empty).
class FakePrompts : public Prompts {
public:
    std::vector<std::string> notices;
    std::vector<std::string> questions;
    std::deque<bool> answers;

    void notice(const std::string& text) override { notices.push_back(text); }
    bool ask(const std::string& text) override
    {
        questions.push_back(text);
        if (answers.empty())
            return false;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The real files without waiting for the disk: for tests that start the
// program many times and care about what is written, not when it is safe.
class UnsyncedFiles : public FileSystem {
public:
    bool syncFile(int) const override { return true; }
};

// The real files, with a record of every file saved: the bytes each save
// wrote, by file name, in order.
class RecordingFiles : public UnsyncedFiles {
public:
    mutable std::map<std::string, std::vector<std::string>> saves;
    // Files of these names (whatever their case) find the disk full.
    std::set<std::string> failingWrites;
    // Files of these names (whatever their case) can be neither read nor
    // copied aside: the program leaves them as they are for the run.
    std::set<std::string> unreadable;

    std::optional<std::string> readFile(const std::filesystem::path& path) const override
    {
        if (named(unreadable, path.filename().string()))
            return std::nullopt;
        return UnsyncedFiles::readFile(path);
    }
    bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to) const override
    {
        return !named(unreadable, from.filename().string()) && UnsyncedFiles::copyFile(from, to);
    }

    long writeSome(int fd, const char* data, std::size_t size) const override
    {
        if (!failingWrites.empty() && failsWrite(nameOf(fd))) {
            errno = ENOSPC;
            return -1;
        }
        // A save writes its temporary file from its start.
        bool newSave = ::lseek(fd, 0, SEEK_CUR) == 0;
        long n = UnsyncedFiles::writeSome(fd, data, size);
        if (n > 0) {
            std::vector<std::string>& ofFile = saves[nameOf(fd)];
            if (newSave || ofFile.empty())
                ofFile.emplace_back();
            ofFile.back().append(data, static_cast<std::size_t>(n));
        }
        return n;
    }
    // Saves of the file with this name (its temporary name less ".tmp").
    const std::vector<std::string>& savesOf(const std::string& fileName) const { return saves[fileName]; }

private:
    bool failsWrite(const std::string& name) const { return named(failingWrites, name); }
    static bool named(const std::set<std::string>& names, const std::string& name)
    {
        return std::any_of(
            names.begin(), names.end(), [&](const std::string& listed) { return lower(listed) == lower(name); });
    }
    static std::string lower(std::string text)
    {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    static std::string nameOf(int fd)
    {
        char target[4096] = {};
        std::string link = "/proc/self/fd/" + std::to_string(fd);
        ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
        std::string name = length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
        name = name.substr(name.find_last_of('/') + 1);
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
            name.resize(name.size() - 4);
        return name;
    }
};

} // namespace tf::test
