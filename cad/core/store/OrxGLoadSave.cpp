#include "OrxGLoadSave.h"

namespace Orx {

ReadStatus GLoadSave::load(QString &text)
{
    QByteArray bytes;
    const ReadStatus status = loadUtf8(bytes);
    if (status == ReadStatus::Read)
        text = QString::fromUtf8(bytes);
    return status;
}

ReadStatus GLoadSave::loadUtf8(QByteArray &bytes)
{
    return readTextBytes(path_, bytes);
}

} // namespace Orx
