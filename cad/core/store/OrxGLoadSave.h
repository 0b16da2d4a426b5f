#pragma once

#include "OrxTextFile.h"

#include <QString>

namespace Orx {

// The source of a drawing file's text.
class GLoadSave
{
public:
    explicit GLoadSave(const QString &path) : path_(path) {}
    virtual ~GLoadSave() = default;

    QString path() const { return path_; }

    // Replaces `bytes` with the file's content up to its first NUL byte
    // when the result is ReadStatus::Read; otherwise leaves it alone. Readers
    // decode only what they keep, so a large drawing is never held as
    // UTF-16 text. Other sources override this.
    virtual ReadStatus loadUtf8(QByteArray &bytes);
    // The same content decoded from UTF-8.
    ReadStatus load(QString &text);

protected:
    QString path_;
};

} // namespace Orx
