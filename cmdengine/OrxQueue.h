#pragma once

#include <QString>

namespace Orx {

// The current input-line queue gets the first chance to consume a script
// line before it is executed as a command. The plain queue consumes nothing.
class Queue
{
public:
    constexpr Queue() = default;
    virtual ~Queue() = default;

    // Nonzero when the line was consumed.
    virtual int processLine(const QString &line);

    // The text mode the queue starts with; the command queue uses it to hand
    // lines to the running command as typed text.
    static constexpr bool startTextMode = true;
    bool textMode() const { return textMode_ != 0; }
    void setTextMode(bool on) { textMode_ = on ? 1 : 0; }

protected:
    unsigned char textMode_ = startTextMode ? 1 : 0;
};

// A plain queue until the application installs its own; null counts as a
// plain queue.
extern Queue *currentQueue;

} // namespace Orx
