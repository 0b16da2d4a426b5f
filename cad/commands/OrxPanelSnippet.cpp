/*
 * Feeds a control snippet into a panel writer one piece at a time, sending each kind to the
 * matching writer call: template text to add, labels, plain values and commands to their own
 * calls. A compact byte text goes in whole, as template text.
 */
#include "OrxPanelSnippet.h"

#include "OrxControlSnippet.h"
#include "OrxZmlWriter.h"

namespace Orx {

void addPanelSnippet(ZmlWriter &writer, const ControlSnippet &snippet)
{
    for (const ControlSnippet::Piece &piece : snippet.pieces()) {
        switch (piece.kind) {
        case ControlSnippet::Kind::Template:
            writer.add(piece.text);
            break;
        case ControlSnippet::Kind::Label:
            writer.addLabel(piece.text);
            break;
        case ControlSnippet::Kind::Plain:
            writer.addPlain(piece.text);
            break;
        case ControlSnippet::Kind::Command:
            writer.addCommand(piece.text, piece.data);
            break;
        }
    }
}

void addPanelSnippet(ZmlWriter &writer, const QByteArray &compact)
{
    writer.add(QString::fromUtf8(compact));
}

} // namespace Orx
