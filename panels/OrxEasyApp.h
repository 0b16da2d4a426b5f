#pragma once

#include <QString>

namespace Orx {

// The program's root folder, under which "/resource" lies: the parent of the
// folder that holds the executable.
class EasyApp
{
public:
    static EasyApp *instance();
    QString rootDir() const;

private:
    EasyApp() = default;
};

} // namespace Orx
