#pragma once

#include <QString>

namespace Orx {

// The folders of the directory browser. The actual folder is the one the
// browser shows; it starts empty and becomes the examples folder on first
// read. The working sub-folder name is set by start-up ("cad").
extern QString actualDir_;
extern QString workSubDirName_;

// ~/orxs, or ~/orxs/<working sub-folder> once that name is set; the folders
// are made when missing (a failure is ignored).
QString homeWorkDir();
// <resource root>/examples, made when missing.
QString examplesDir();
// The actual folder (the examples folder until one is chosen).
QString actualDir();

// True when an open file lies in the same folder as `path` and has the same
// file name: a drawing is one file, so "plan.a.zrd" and "plan.b.zrd" are two.
bool isFileOpened(const QString &path);

// The thumbnail of a drawing named `fileName` in `folder`:
// <folder>/thumbnails/<name without its ".zrd" ending>.png, the path the save
// command writes to.
QString thumbnailFileName(const QString &fileName);
// The icon shown for a drawing without a thumbnail.
QString fallbackThumbnail();

} // namespace Orx
