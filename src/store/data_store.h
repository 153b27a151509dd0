#pragma once

#include "store/data_file.h"
#include "store/data_folder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

// Opens and saves the program's data files by their path texts. A save
// replaces the whole file in one step (a temporary file in the same folder,
// then a rename), so a crash or a full disk never leaves half a file; a save
// that fails is handed to the failure handler, which tells the user.
class DataStore {
public:
    using SaveFailureHandler = std::function<void(const std::string& pathText)>;

    explicit DataStore(DataFolder folder);

    const DataFolder& folder() const { return folder_; }
    void setSaveFailureHandler(SaveFailureHandler handler) { onSaveFailure_ = std::move(handler); }

    // The file's contents; nullopt when it is missing or cannot be read.
    std::optional<DataReader> open(std::string_view pathText) const;
    bool exists(std::string_view pathText) const;

    // False (after reporting) when the file could not be replaced.
    bool save(std::string_view pathText, const DataWriter& values) const;

    // Copies an existing file aside (its name plus ".bad") before a loader
    // rewrites it, so nothing typed is lost.
    void keepAside(std::string_view pathText) const;

private:
    DataFolder folder_;
    SaveFailureHandler onSaveFailure_;
};

} // namespace tf
