/*
 * Takes a file's permissions away while an UnreadableFile lives. For root, it also clears from
 * this thread's effective set the two capabilities that override file access. It then tries to
 * open the file to learn whether it really cannot be read. release restores both, once.
 */
#include "support/unreadable_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tf::test {

namespace {

namespace fs = std::filesystem;

constexpr unsigned kReadAnyFile = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH);

// Raw system calls: capset changes the calling thread only, which is the one
// that runs the program under test.
bool setEffective(bool readAnyFile)
{
    // Version 3 data spans two 32-bit words; both capabilities are below 32, so only data[0]
    // changes, and pid 0 means this thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    if (readAnyFile)
        data[0].effective |= kReadAnyFile & data[0].permitted;
    else
        data[0].effective &= ~kReadAnyFile;
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

UnreadableFile::UnreadableFile(fs::path path) : path_(std::move(path)), permissions_(fs::status(path_).permissions())
{
    fs::permissions(path_, fs::perms::none);
    if (::geteuid() == 0) {
        capabilitiesDropped_ = setEffective(false);
        if (!capabilitiesDropped_)
            stillReadable_ = std::string("running as root, whose capabilities could not be set aside (")
                + std::strerror(errno) + ")";
    }
    if (stillReadable_.empty() && std::ifstream(path_))
        stillReadable_ = "the file can still be read without permissions";
}

UnreadableFile::~UnreadableFile() { release(); }

void UnreadableFile::release()
{
    // A second call, such as the destructor after an explicit release, does nothing.
    if (released_)
        return;
    released_ = true;
    if (capabilitiesDropped_)
        setEffective(true);
    std::error_code ec;
    fs::permissions(path_, permissions_, ec);
}

} // namespace tf::test
