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

    // Replaces `text` with the file's content (UTF-8 up to the first NUL
    // byte) when the result is ReadStatus::Read; otherwise leaves it alone.
    virtual ReadStatus load(QString &text);
    // The same content undecoded, for readers that decode only what they
    // keep (a large drawing is never held as UTF-16 text).
    virtual ReadStatus loadUtf8(QByteArray &bytes);

protected:
    QString path_;
};

} // namespace Orx
