#pragma once

#include <QString>

namespace Orx {

// The resource root: the parent of the folder that holds the executable
// (that folder itself when it has no parent), absolute, without a trailing
// separator. "/resource" and "/config" lie under it.
QString rootPath();

// Replaces the root (tests point it at a prepared folder); an empty path
// restores the one derived from the executable.
void setRootPath(const QString &path);

} // namespace Orx
