/*
 * Switches the active drawing file, which is held in the one static current_ holder that set
 * replaces, and counts edits to it.
 */
#include "OrxActiveFile.h"

#include "KcLogger.h"
#include "OrxGFile.h"
#include "OrxUpdateLock.h"

namespace Orx {

ActiveFile *ActiveFile::current_ = nullptr;

bool ActiveFile::set(GFile *file, bool unloadOld, bool noRefresh)
{
    UpdateLock lock;
    if (current_) {
        if (GFile *old = current_->file_) {
            old->refreshObjects();
            if (unloadOld) {
                if (old->changeCounter_ > 0)
                    kcLog(QStringLiteral("%1 has unsaved changes and is not read again")
                              .arg(KcLogger::escape(old->path_)));
                else
                    old->unloadIfLoaded();
            }
        }
        // Only the holder is deleted here; the GFile it pointed to is left alone.
        delete current_;
        current_ = nullptr;
    }
    if (!file)
        return true;
    current_ = new ActiveFile(file);
    if (!file->loaded_) {
        // A file that has just been loaded returns without refreshObjects.
        file->load();
        return true;
    }
    if (!noRefresh)
        file->refreshObjects();
    return true;
}

void countActiveFileChange()
{
    if (GFile *file = ActiveFile::file())
        file->changeCounter_ = GFile::addToGid(file->changeCounter_, 1);
}

} // namespace Orx
