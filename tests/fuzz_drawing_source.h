#pragma once

#include "OrxGLoadSave.h"

#include <QByteArray>

namespace fuzz {

// A drawing's text from memory instead of a file.
class TextSource : public Orx::GLoadSave
{
public:
    explicit TextSource(const QByteArray &text) : GLoadSave(QStringLiteral("fuzz.zrd")), text_(text) {}
    Orx::ReadStatus loadUtf8(QByteArray &bytes) override
    {
        bytes = text_;
        return Orx::ReadStatus::Read;
    }

private:
    QByteArray text_;
};

} // namespace fuzz
