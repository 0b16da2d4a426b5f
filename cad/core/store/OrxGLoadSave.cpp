#include "OrxGLoadSave.h"

namespace Orx {

ReadStatus GLoadSave::load(QString &text)
{
    return readTextFile(path_, text);
}

} // namespace Orx
