// Fuzzes the data-file reader and every start-up loader: the input is one
// data file's bytes (the first byte picks which file of a started folder),
// then the whole start-up runs over it. Any crash, hang or sanitizer report
// is a finding.
#include "app/startup.h"
#include "store/data_file.h"
#include "store/data_store.h"
#include "support/fakes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path root;
    // Writes without waiting for the disk: the fuzzer runs thousands of starts.
    tf::test::UnsyncedFiles files;
    tf::DataStore store;
    std::vector<fs::path> dataFiles; // every file a first start writes
    std::vector<std::string> originals;

    explicit Folder(fs::path at) : root(std::move(at)), store(tf::DataFolder(root), files)
    {
        tf::Session session;
        tf::MainMenuLoad(session, store);
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) {
                dataFiles.push_back(entry.path());
                std::ifstream in(entry.path(), std::ios::binary);
                originals.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
    }
};

Folder& folder()
{
    static Folder f = [] {
        std::string pattern = (fs::temp_directory_path() / "tallyforge-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return Folder(pattern);
    }();
    return f;
}

void write(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The reader alone: each byte of the selector decides text or number.
void readAll(const std::string& bytes)
{
    tf::DataReader reader(bytes);
    for (std::size_t i = 0; !reader.atEnd() && i < bytes.size(); ++i) {
        bool asText = (static_cast<unsigned char>(bytes[i]) & 1) != 0;
        bool read = asText ? reader.readText().has_value() : reader.readNumber().has_value();
        if (!read && !(asText ? reader.readNumber().has_value() : reader.readText().has_value()))
            break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Folder& f = folder();
    std::size_t which = data[0] % f.dataFiles.size();
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    readAll(bytes);

    const fs::path& target = f.dataFiles[which];
    write(target, bytes);
    tf::Session session;
    tf::MainMenuLoad(session, f.store);

    // Back to the started folder for the next input.
    write(target, f.originals[which]);
    std::error_code ec;
    fs::path aside = target;
    aside += ".bad";
    fs::remove(aside, ec);
    return 0;
}
