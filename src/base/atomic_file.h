#pragma once
// Files that appear whole or not at all. A file is built under a temporary
// name in its target's own folder (the same file system, so the final rename
// is atomic), flushed to disk and then put in place: a reader, or a run
// interrupted halfway, sees the previous file or the complete new one, never
// a part of it.
#include <string>
#include <string_view>

namespace vestrana {

// Writes `bytes` to `path`, replacing a file already there (whose permission
// bits the new file keeps); a link to a file keeps leading to the new one.
// Only where CheckOutputTarget allows (output_target.h). Throws AppError
// naming the file, with the reason, when it cannot be written; the temporary
// file is removed.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// A private folder (mode 0700, made by mkdtemp) beside `target`, in which a
// file is built by any means before it is published under the target's name.
// The folder goes, with whatever it still holds, when the object does; a
// killed process leaves only a hidden folder behind, never the target.
class StagingFolder {
public:
    explicit StagingFolder(const std::string& target);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Where to build the file (inside the folder, with the target's name).
    const std::string& file() const { return file_; }
    // Moves the built file to the target, never replacing a file there
    // (AppError when one appeared in the meantime).
    void publish();

private:
    std::string target_;
    std::string folder_;
    std::string file_;
};

}  // namespace vestrana
