#pragma once

#include "OrxPgraphCol.h"
#include "OrxPgraphCursor.h"

#include <QString>

#include <memory>

namespace Orx {

// Paragraphs with an editing cursor, changed one key line at a time.
class PgraphColEditor : public PgraphCol
{
public:
    PgraphColEditor() : cursor_(this) {}
    ~PgraphColEditor() override = default;

    PgraphColEditor(const PgraphColEditor &) = delete;
    PgraphColEditor &operator=(const PgraphColEditor &) = delete;

    // Replaces the content by one paragraph holding one empty run, with the
    // cursor at its start.
    void reset();
    // A new editor as reset() leaves it: one empty run to type into.
    static std::unique_ptr<PgraphColEditor> makeEmpty();
    // Replaces the content by fixed sample paragraphs with the cursor inside.
    void fillDemo();
    // A deep copy with the same cursor; its cursor walks the copy.
    PgraphColEditor *clone() const;

    // Applies one key line of a drawing view: "__LEFT__", "__RIGHT__",
    // "__ENTER__", "__BACKSPACE__", "__INSERT__", or any other text, which
    // is typed at the cursor. Returns true when the line was typed text, so
    // that the caller can format the run under the cursor.
    bool processKey(const QString &line);

    PgraphCursor cursor_;
};

} // namespace Orx
