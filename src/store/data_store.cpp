#include "store/data_store.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace tf {

namespace fs = std::filesystem;

DataStore::DataStore(DataFolder folder) : folder_(std::move(folder)) {}

std::optional<DataReader> DataStore::open(std::string_view pathText) const
{
    auto path = folder_.resolve(pathText);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec))
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return DataReader(std::move(bytes));
}

bool DataStore::exists(std::string_view pathText) const
{
    auto path = folder_.resolve(pathText);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

namespace {

bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool replaceFile(const fs::path& target, const std::string& bytes)
{
    fs::path temp = target;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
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
    bool ok = path && replaceFile(*path, values.bytes());
    if (!ok && onSaveFailure_)
        onSaveFailure_(std::string(pathText));
    return ok;
}

void DataStore::keepAside(std::string_view pathText) const
{
    auto path = folder_.resolve(pathText);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec))
        return;
    fs::path aside = *path;
    aside += ".bad";
    fs::copy_file(*path, aside, fs::copy_options::overwrite_existing, ec);
}

} // namespace tf
