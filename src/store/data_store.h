#pragma once

#include "store/data_file.h"
#include "store/data_folder.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class SaveWatch;

// A save that failed, or was refused because its file is left as it is for
// the whole run.
struct SaveFailure {
    std::string pathText;
    bool refused = false;
    // The file's place on the disk: one file whatever the case of its path text.
    std::string place;
};

// The few file operations a store performs, so that a test can make one of
// them fail (a full disk, a file that cannot be read).
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The whole file; nullopt when it cannot be read.
    virtual std::optional<std::string> readFile(const std::filesystem::path& path) const;
    // One write(2) call: the bytes written, or -1 with errno set.
    virtual long writeSome(int fd, const char* data, std::size_t size) const;
    virtual bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // Puts a written file on the disk before it replaces the old one.
    virtual bool syncFile(int fd) const;

    static const FileSystem& real();
};

// Opens and saves the program's data files by their path texts. A save
// replaces the whole file in one step (a temporary file in the same folder,
// then a rename), so a crash or a full disk never leaves half a file; a save
// that fails is handed to the failure handler, which tells the user. A file
// that exists but cannot be read, whenever it is first read, or that could
// not be kept aside, is left as it is for the rest of the run: it reads as
// unreadable, every later save to it is refused, and nothing replaces it.
// A refused save that brings it something new is handed to its own handler,
// once for each change: saved again, the same change is not told again.
class DataStore {
public:
    using FailureHandler = std::function<void(const std::string& pathText)>;

    explicit DataStore(DataFolder folder, const FileSystem& files = FileSystem::real());

    const DataFolder& folder() const { return folder_; }
    const FileSystem& files() const { return *files_; }
    void setSaveFailureHandler(FailureHandler handler) { onSaveFailure_ = std::move(handler); }
    // Told once, when a file is first left as it is.
    void setLeftAsItIsHandler(FailureHandler handler) { onLeftAsItIs_ = std::move(handler); }
    void setRefusedSaveHandler(FailureHandler handler) { onRefusedSave_ = std::move(handler); }

    // The file's contents; nullopt when it is missing or cannot be read. A
    // file that exists but cannot be read is left as it is from then on.
    std::optional<DataReader> open(std::string_view pathText) const;
    bool exists(std::string_view pathText) const;

    // False (after reporting) when the file could not be replaced or is
    // left as it is. A file that already holds exactly these bytes is not
    // written again.
    bool save(std::string_view pathText, const DataWriter& values) const;

    // True when saving these values would bring nothing new: the file holds
    // exactly these bytes, or it is left as it is and these are the values
    // the program went on with in its place.
    bool holdsAlready(std::string_view pathText, const DataWriter& values) const;

    // Saves only what brings something new: where the file already holds
    // these values (holdsAlready), nothing is written or told and the file
    // counts as saved, an earlier failure of it included.
    bool saveIfNew(std::string_view pathText, const DataWriter& values) const;

    // Copies an existing file aside (its name plus ".bad") before a loader
    // rewrites it, so nothing typed is lost. False (after reporting) when an
    // existing file could not be copied: it is then left as it is, and no
    // save replaces it for the rest of the run.
    bool keepAside(std::string_view pathText) const;
    // The values a loader goes on with in place of a file left as it is, the
    // first time it is left: a later save of the very same values brings
    // nothing new to it, and is neither told, watched nor kept as unwritten.
    // A file read or written earlier in the run stands for what it held then.
    void standIn(std::string_view pathText, const DataWriter& values) const;
    // For a file left as it is, the values other files hold for it now (the
    // game's officials as the referees' and linesmen's files hold them): a
    // save of these brings nothing new to it, as nothing would be lost.
    void heldElsewhere(std::string_view pathText, const DataWriter& values) const;

    // True for a file left as it is, whose saves are refused.
    bool refusesSaves(std::string_view pathText) const;
    // For a file left as it is, what it held when last read or written in
    // the run: what a reader that never held its values goes on with.
    std::optional<DataReader> asLastKnown(std::string_view pathText) const;

    // The files whose last save failed or was refused: what was last meant
    // for them is not on the disk.
    std::vector<SaveFailure> unwrittenFiles() const;

private:
    friend class SaveWatch;
    void reportFailure(const SaveFailure& failure, bool tell = true) const;
    void leaveAsItIs(const std::filesystem::path& path, std::string_view pathText) const;
    // Whether a watch that takes the messages is on.
    bool quiet() const;

    DataFolder folder_;
    const FileSystem* files_;
    FailureHandler onSaveFailure_;
    FailureHandler onLeftAsItIs_;
    FailureHandler onRefusedSave_;
    // Mutable: the stores are handed round as const, and the files left as
    // they are belong to the run, not to any caller. Each with the bytes of
    // the values that stand in for it, once a loader has said them.
    mutable std::map<std::filesystem::path, std::optional<std::string>> leftAsTheyAre_;
    // By file: its bytes as last read or written in the run.
    mutable std::map<std::filesystem::path, std::string> lastKnown_;
    // By file left as it is: the bytes of the last refused change told.
    mutable std::map<std::filesystem::path, std::string> refusedTold_;
    mutable std::vector<SaveWatch*> watches_; // innermost last
    mutable std::map<std::string, SaveFailure> unwritten_; // by place
};

// Learns of every save that fails or is refused while it lives, so that
// whoever saves several files can tell what was not written. A quiet watch
// takes the failures in place of their handlers' messages: its owner (the
// program's ending) says in one word what is not saved, and can bring back
// the windows that hold it.
class SaveWatch {
public:
    using Failure = SaveFailure;
    enum class Reports { AsUsual, Quiet };

    explicit SaveWatch(const DataStore& store, Reports reports = Reports::AsUsual);
    ~SaveWatch();
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;

    const std::vector<Failure>& failures() const { return failures_; }
    // A save failed that a later try may bring through (not a refused one).
    bool writeFailed() const;
    // How a Return learns whether its saves went through: true when it must
    // keep its window, with what it holds, in front. So it must after a failed
    // write, which a later try may bring through; after a refusal only inside
    // a quiet watch, whose owner can bring the window back. Elsewhere a
    // refusal, told at once and never to be brought through in this run, lets
    // the Return go on.
    bool keepsWindow() const;
    bool quiet() const { return reports_ == Reports::Quiet; }

private:
    friend class DataStore;
    const DataStore& store_;
    Reports reports_;
    bool insideQuiet_; // a quiet watch was on when this one began
    std::vector<Failure> failures_;
};

} // namespace tf
