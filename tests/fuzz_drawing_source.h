/*
 * Feeds a drawing's text from a byte array to the Orx::GLoadSave loader, so fuzz inputs reach it
 * without any file.
 */
#pragma once

#include "OrxGLoadSave.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>

namespace fuzz {

// A drawing's text from memory instead of a file.
class TextSource : public Orx::GLoadSave
{
public:
    explicit TextSource(const QByteArray &text) : GLoadSave(QStringLiteral("fuzz.zrd")), text_(text) {}
    // Each call returns a fresh read-only buffer at the start of the text and reports status Read.
    std::unique_ptr<QIODevice> open(Orx::ReadStatus &status) override
    {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(text_);
        buffer->open(QIODevice::ReadOnly);
        status = Orx::ReadStatus::Read;
        return buffer;
    }

private:
    QByteArray text_;
};

} // namespace fuzz
