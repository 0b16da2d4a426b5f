#pragma once

namespace Orx {

class GFile;

// The holder of the active drawing file: the one that commands edit and new
// objects go to. current_ is null while no file is active.
class ActiveFile
{
public:
    explicit ActiveFile(GFile *file) : file_(file) {}
    virtual ~ActiveFile() = default;
    ActiveFile(const ActiveFile &) = delete;
    ActiveFile &operator=(const ActiveFile &) = delete;

    // Makes `file` active (null: none), inside one update lock. The old
    // file's objects are marked changed (they are drawn as inactive now);
    // with unloadOld the old file is unloaded, unless it has unsaved
    // changes (then it stays loaded, and is never read again over them).
    // A file that is not loaded is loaded; a loaded one has its objects
    // marked changed unless noRefresh is set. Always true.
    static bool set(GFile *file, bool unloadOld = false, bool noRefresh = false);

    // The active file, or null.
    static GFile *file() { return current_ ? current_->file_ : nullptr; }

    GFile *file_;

    static ActiveFile *current_;
};

// Counts one edit of the active file (nothing without one).
void countActiveFileChange();

} // namespace Orx
