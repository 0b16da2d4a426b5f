#pragma once

#include <QString>

namespace Orx {

// The icon of a style: <root>/resource/styles/<name>.png.
QString styleIconPath(const QString &styleName);

// The path's absolute folder, "/", its complete base name, ".", suffix.
QString pathWithSuffix(const QString &path, const QString &suffix);

// The drawing that belongs to a path: for a folder <folder>/<its name>.zrd,
// otherwise the path with the suffix "zrd".
QString drawingPathFor(const QString &path);

// Whether the text after the path's last dot is jpg, jpeg, png or bmp, in
// any letter case.
bool isImagePath(const QString &path);

} // namespace Orx
