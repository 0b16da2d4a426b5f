#include "OrxGLoadSave.h"

namespace Orx {

ReadStatus GLoadSave::load(QString &text)
{
    return readTextFile(path_, text);
}

ReadStatus GLoadSave::loadUtf8(QByteArray &bytes)
{
    return readTextBytes(path_, bytes);
}

} // namespace Orx
