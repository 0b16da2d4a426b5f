#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

namespace Orx {

// Watches a named shared-memory segment through which another process may
// leave a text. Every 300 ms it takes the text out (clearing its first byte
// marks it consumed). The text is kept for inspection only; it is never run.
class Com : public QObject
{
    Q_OBJECT

public:
    static constexpr int pollInterval = 300;   // ms

    static QString defaultKey() { return QStringLiteral("my_chat"); }

    explicit Com(const QString &key = defaultKey());
    ~Com() override;

    QString key() const { return key_; }
    QTimer *timer() const { return timer_; }

    // The last non-empty text taken from the segment.
    QString lastText() const { return lastText_; }

    // The text a segment of `size` bytes at `data` holds (UTF-8 up to its
    // first NUL or its end), marked consumed by clearing its first byte.
    // Empty, and nothing changed, when the segment holds none.
    static QString takeText(char *data, int size);

public slots:
    void poll();

private:
    QTimer *timer_;
    QString key_;
    QString lastText_;
};

// A small program-wide record the application shell sets up beside Com.
class ComTaskList
{
public:
    static ComTaskList &instance();

    QStringList tasks() const { return tasks_; }
    QString prefix() const { return prefix_; }
    void setPrefix(const QString &prefix) { prefix_ = prefix; }

private:
    ComTaskList() = default;

    QStringList tasks_;
    QString prefix_ = QStringLiteral("tsks_");
};

} // namespace Orx
