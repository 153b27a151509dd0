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
    // Read again later, it would stand for values the program no longer means.
    if (leftAsTheyAre_.count(*path))
        return std::nullopt;
    auto bytes = files_->readFile(*path);
    if (!bytes) {
        leaveAsItIs(*path, pathText);
        return std::nullopt;
    }
    lastKnown_[*path] = *bytes;
    return DataReader(std::move(*bytes));
}

void DataStore::leaveAsItIs(const fs::path& path, std::string_view pathText) const
{
    // Read or written earlier in the run, it holds what it held then.
    std::optional<std::string> held;
    if (auto known = lastKnown_.find(path); known != lastKnown_.end())
        held = known->second;
    if (!leftAsTheyAre_.emplace(path, held).second)
        return;
    if (onLeftAsItIs_)
        onLeftAsItIs_(std::string(pathText));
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

// file_size gives -1 for a missing or non-regular file.
bool fileHolds(const FileSystem& files, const fs::path& path, const std::string& bytes)
{
    std::error_code ec;
    if (fs::file_size(path, ec) != bytes.size())
        return false;
    auto current = files.readFile(path);
    return current && *current == bytes;
}

// What values say, less the empty ones at their end: a list with nothing in
// it is written as one empty text when created and as no text when saved,
// and a record's empty last fields say nothing either.
std::string_view withoutTrailingEmpties(std::string_view bytes)
{
    // A whole line each: at the start, or after the end of the line before.
    auto endsInLine = [&bytes](std::string_view line) {
        return bytes == line || (bytes.ends_with(line) && bytes[bytes.size() - line.size() - 1] == '\n');
    };
    for (;;) {
        if (endsInLine("\"\"\r\n"))
            bytes.remove_suffix(4);
        else if (endsInLine("\r\n"))
            bytes.remove_suffix(2);
        else
            return bytes;
    }
}

// Two saves that say the same values.
bool sameValues(std::string_view a, std::string_view b) { return withoutTrailingEmpties(a) == withoutTrailingEmpties(b); }

// Values that bring nothing new to a file left as it is: the values the
// program went on with in its place.
bool standsIn(const std::optional<std::string>& standIn, const std::string& bytes)
{
    return standIn && sameValues(*standIn, bytes);
}

} // namespace

bool DataStore::save(std::string_view pathText, const DataWriter& values) const
{
    auto path = folder_.resolve(pathText);
    const std::string place = path ? path->string() : std::string(pathText);
    if (path) {
        if (auto left = leftAsTheyAre_.find(*path); left != leftAsTheyAre_.end()) {
            if (standsIn(left->second, values.bytes())) {
                // Nothing new was meant for it, so nothing is lost: told
                // when it was left as it is, not at every save.
                unwritten_.erase(place);
                refusedTold_.erase(*path);
            } else {
                // A change told once, however often it is saved again.
                auto told = refusedTold_.find(*path);
                const bool again = told != refusedTold_.end() && sameValues(told->second, values.bytes());
                refusedTold_[*path] = values.bytes();
                reportFailure({std::string(pathText), true, place}, !again);
            }
            return false;
        }
    }
    // A file that already holds these very bytes is left as it is: nothing
    // to wait for the disk for, nothing to risk.
    if (path && fileHolds(*files_, *path, values.bytes())) {
        unwritten_.erase(place);
        lastKnown_[*path] = values.bytes();
        return true;
    }
    bool ok = path && replaceFile(*files_, *path, values.bytes());
    if (ok) {
        unwritten_.erase(place);
        lastKnown_[*path] = values.bytes();
    }
    else
        reportFailure({std::string(pathText), false, place});
    return ok;
}

bool DataStore::holdsAlready(std::string_view pathText, const DataWriter& values) const
{
    auto path = folder_.resolve(pathText);
    if (!path)
        return false;
    if (auto left = leftAsTheyAre_.find(*path); left != leftAsTheyAre_.end())
        return standsIn(left->second, values.bytes());
    return fileHolds(*files_, *path, values.bytes());
}

bool DataStore::saveIfNew(std::string_view pathText, const DataWriter& values) const
{
    if (!holdsAlready(pathText, values))
        return save(pathText, values);
    // holdsAlready found the file, so its path resolves.
    const auto path = *folder_.resolve(pathText);
    unwritten_.erase(path.string());
    refusedTold_.erase(path);
    return true;
}

std::vector<SaveFailure> DataStore::unwrittenFiles() const
{
    std::vector<SaveFailure> files;
    for (const auto& [place, failure] : unwritten_)
        files.push_back(failure);
    return files;
}

void DataStore::reportFailure(const SaveFailure& failure, bool tell) const
{
    unwritten_[failure.place] = failure;
    for (SaveWatch* watch : watches_)
        watch->failures_.push_back(failure);
    if (quiet() || !tell)
        return;
    if (failure.refused) {
        if (onRefusedSave_)
            onRefusedSave_(failure.pathText);
    } else if (onSaveFailure_) {
        onSaveFailure_(failure.pathText);
    }
}

bool DataStore::quiet() const
{
    return std::any_of(watches_.begin(), watches_.end(), [](const SaveWatch* watch) { return watch->quiet(); });
}

SaveWatch::SaveWatch(const DataStore& store, Reports reports)
    : store_(store), reports_(reports), insideQuiet_(store.quiet())
{
    store_.watches_.push_back(this);
}

SaveWatch::~SaveWatch() { std::erase(store_.watches_, this); }

bool SaveWatch::writeFailed() const
{
    return std::any_of(failures_.begin(), failures_.end(), [](const Failure& f) { return !f.refused; });
}

bool SaveWatch::keepsWindow() const { return writeFailed() || (insideQuiet_ && !failures_.empty()); }

bool DataStore::keepAside(std::string_view pathText) const
{
    auto path = folder_.resolve(pathText);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec))
        return true;
    // Told already, when it could not be read.
    if (leftAsTheyAre_.count(*path))
        return false;
    fs::path aside = *path;
    aside += ".bad";
    if (files_->copyFile(*path, aside))
        return true;
    leaveAsItIs(*path, pathText);
    return false;
}

void DataStore::standIn(std::string_view pathText, const DataWriter& values) const
{
    auto path = folder_.resolve(pathText);
    if (!path)
        return;
    // The values of the start: a loader that runs again later goes on with
    // what was typed since, which no save has brought to the file.
    if (auto left = leftAsTheyAre_.find(*path); left != leftAsTheyAre_.end() && !left->second)
        left->second = values.bytes();
}

void DataStore::heldElsewhere(std::string_view pathText, const DataWriter& values) const
{
    auto path = folder_.resolve(pathText);
    if (!path)
        return;
    if (auto left = leftAsTheyAre_.find(*path); left != leftAsTheyAre_.end())
        left->second = values.bytes();
}

std::optional<DataReader> DataStore::asLastKnown(std::string_view pathText) const
{
    auto path = folder_.resolve(pathText);
    if (!path || !leftAsTheyAre_.count(*path))
        return std::nullopt;
    auto known = lastKnown_.find(*path);
    if (known == lastKnown_.end())
        return std::nullopt;
    return DataReader(known->second);
}

bool DataStore::refusesSaves(std::string_view pathText) const
{
    auto path = folder_.resolve(pathText);
    return path && leftAsTheyAre_.count(*path);
}

} // namespace tf
