#include "store/data_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace tf {

namespace fs = std::filesystem;

std::optional<std::string> FileSystem::readFile(const fs::path& path) const
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

long FileSystem::writeSome(int fd, const char* data, std::size_t size) const { return ::write(fd, data, size); }

bool FileSystem::copyFile(const fs::path& from, const fs::path& to) const
{
    std::error_code ec;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

bool FileSystem::syncFile(int fd) const { return ::fsync(fd) == 0; }

const FileSystem& FileSystem::real()
{
    static const FileSystem files;
    return files;
}

DataStore::DataStore(DataFolder folder, const FileSystem& files) : folder_(std::move(folder)), files_(&files) {}

std::optional<DataReader> DataStore::open(std::string_view pathText) const
{
    auto path = folder_.resolve(pathText);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec))
        return std::nullopt;
    auto bytes = files_->readFile(*path);
    if (!bytes)
        return std::nullopt;
    return DataReader(std::move(*bytes));
}

bool DataStore::exists(std::string_view pathText) const
{
    auto path = folder_.resolve(pathText);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

namespace {

bool writeAll(const FileSystem& files, int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        long n = files.writeSome(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool replaceFile(const FileSystem& files, const fs::path& target, const std::string& bytes)
{
    fs::path temp = target;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(files, fd, bytes) && files.syncFile(fd);
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        std::error_code ec;
        fs::remove(temp, ec);
    }
    return ok;
}

} // namespace

bool DataStore::save(std::string_view pathText, const DataWriter& values) const
{
    auto path = folder_.resolve(pathText);
    const std::string place = path ? path->string() : std::string(pathText);
    if (path && leftAsTheyAre_.count(*path)) {
        reportFailure({std::string(pathText), true, place});
        return false;
    }
    // A file that already holds these very bytes is left as it is: nothing
    // to wait for the disk for, nothing to risk. file_size gives -1 for a
    // missing or non-regular file.
    std::error_code ec;
    if (path && fs::file_size(*path, ec) == values.bytes().size()) {
        auto current = files_->readFile(*path);
        if (current && *current == values.bytes()) {
            unwritten_.erase(place);
            return true;
        }
    }
    bool ok = path && replaceFile(*files_, *path, values.bytes());
    if (ok)
        unwritten_.erase(place);
    else
        reportFailure({std::string(pathText), false, place});
    return ok;
}

std::vector<SaveFailure> DataStore::unwrittenFiles() const
{
    std::vector<SaveFailure> files;
    for (const auto& [place, failure] : unwritten_)
        files.push_back(failure);
    return files;
}

void DataStore::reportFailure(const SaveFailure& failure) const
{
    unwritten_[failure.place] = failure;
    bool quiet = false;
    for (SaveWatch* watch : watches_) {
        watch->failures_.push_back(failure);
        quiet = quiet || watch->quiet();
    }
    if (quiet)
        return;
    const FailureHandler& handler = failure.refused ? onRefusedSave_ : onSaveFailure_;
    if (handler)
        handler(failure.pathText);
}

bool savedOrRefused(const DataStore& store, bool saved, std::string_view pathText)
{
    return saved || store.refusesSaves(pathText);
}

SaveWatch::SaveWatch(const DataStore& store, Reports reports) : store_(store), reports_(reports)
{
    store_.watches_.push_back(this);
}

SaveWatch::~SaveWatch() { std::erase(store_.watches_, this); }

bool SaveWatch::writeFailed() const
{
    return std::any_of(failures_.begin(), failures_.end(), [](const Failure& f) { return !f.refused; });
}

bool DataStore::keepAside(std::string_view pathText) const
{
    auto path = folder_.resolve(pathText);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec))
        return true;
    fs::path aside = *path;
    aside += ".bad";
    if (files_->copyFile(*path, aside))
        return true;
    leftAsTheyAre_.insert(*path);
    if (onKeepAsideFailure_)
        onKeepAsideFailure_(std::string(pathText));
    return false;
}

bool DataStore::refusesSaves(std::string_view pathText) const
{
    auto path = folder_.resolve(pathText);
    return path && leftAsTheyAre_.count(*path);
}

} // namespace tf
