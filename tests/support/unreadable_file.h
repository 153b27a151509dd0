#pragma once

#include <filesystem>
#include <string>

namespace tf::test {

// Takes every permission from a file for as long as this object lives, so
// that the program can neither read nor copy it. Root reads any file anyway:
// for root, this thread also sets aside the two capabilities that pass over
// file permissions (they come back at the end).
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // Empty when the file really cannot be read now; else why it still can
    // (a test then skips with it).
    const std::string& stillReadable() const { return stillReadable_; }

    // Gives the file back its permissions (and root its capabilities).
    void release();

private:
    std::filesystem::path path_;
    std::filesystem::perms permissions_;
    bool capabilitiesDropped_ = false;
    bool released_ = false;
    std::string stillReadable_;
};

} // namespace tf::test
