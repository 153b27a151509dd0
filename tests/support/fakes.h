#pragma once

#include "core/clock.h"
#include "core/prompts.h"
#include "store/data_store.h"

#include <deque>
#include <map>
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

// The real files, with a record of every file saved: the bytes each save
// wrote, by file name, in order.
class RecordingFiles : public FileSystem {
public:
    mutable std::map<std::string, std::vector<std::string>> saves;

    long writeSome(int fd, const char* data, std::size_t size) const override
    {
        // A save writes its temporary file from its start.
        bool newSave = ::lseek(fd, 0, SEEK_CUR) == 0;
        long n = FileSystem::writeSome(fd, data, size);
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
