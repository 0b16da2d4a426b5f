#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Orx {

// A piece of control text for the command panels in the compact notation
// ("TC", "CB", ";" ...), with its data (the resource root in icon paths,
// style names, link targets) kept apart from the template. The panel that
// takes it expands the template and escapes the data after the expansion,
// so that no datum can add a line, a record, a control or a command.
class ControlSnippet
{
public:
    enum class Kind {
        Template, // the builder's own compact text
        Label,    // data shown as rich text
        Plain,    // data as a plain value (an icon path)
        Command,  // a whole "cmd" entry: the command and its data as tokens
    };
    struct Piece
    {
        Kind kind;
        QString text; // template text, datum or command name
        QStringList data; // the command's data
    };

    ControlSnippet &add(const QByteArray &templateText);
    ControlSnippet &addLabel(const QString &data);
    ControlSnippet &addPlain(const QString &data);
    // The entry "cmd: " + command + the data as tokens, with its line end.
    ControlSnippet &addCommand(const QString &command, const QStringList &data = QStringList());
    ControlSnippet &operator+=(const ControlSnippet &other);

    const QList<Piece> &pieces() const { return pieces_; }

    // The whole snippet as one compact text, safe to expand: data that the
    // notation or its expansion would change (";", line breaks, markup
    // characters, the letter pairs and prefix forms) is written as "?", and a
    // command with such a datum is left out. Other data appear as they are,
    // command data as bare words when they are plain names, else quoted.
    QByteArray compact() const;

    // True when the datum passes through the compact notation unchanged.
    static bool isCompactSafe(const QString &data);

private:
    QList<Piece> pieces_;
};

} // namespace Orx
