#pragma once

#include "OrxTextFile.h"

#include <QString>

#include <memory>

class QIODevice;

namespace Orx {

// The source of a drawing file's text.
class GLoadSave
{
public:
    explicit GLoadSave(const QString &path) : path_(path) {}
    virtual ~GLoadSave() = default;

    QString path() const { return path_; }

    // The text as a device opened for reading, with status Read; null with
    // the reason otherwise. Readers walk it in pieces and decode only what
    // they keep, so a large drawing is never held whole, nor as UTF-16 text.
    // The base opens the file at path(); other sources override this.
    virtual std::unique_ptr<QIODevice> open(ReadStatus &status);

    // Replaces `bytes` with the whole text up to its first NUL byte when
    // the result is ReadStatus::Read; otherwise leaves it alone.
    ReadStatus loadUtf8(QByteArray &bytes);
    // The same content decoded from UTF-8.
    ReadStatus load(QString &text);

protected:
    QString path_;
};

} // namespace Orx
