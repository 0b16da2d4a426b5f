#pragma once

#include <QString>

namespace Orx {

class Canvas;
class CadObject_text;
class EntityPack;

// The overlay of the commands that pick single-line texts (change text,
// follow link): the text they are about to write, shown in place at the
// picked text's anchor, and an outline around the picked text. Everything
// is read from the selection at the moment of drawing; nothing is kept.
class TextPreview
{
public:
    // The first selected object when it is a single-line text, else null.
    static CadObject_text *firstSelected();
    // The first single-line text among the selected objects, else null.
    static CadObject_text *firstSelectedText();

    // With a text first in the selection: `text` at that text's anchor
    // (drawing coordinates), black on a white plate, size 1, whatever the
    // selected text's own look. The entities belong to no drawing, so they
    // may outlive it on the overlay.
    static void addText(EntityPack *pack, const QString &text);
    // The estimated box of the first selected text on the canvas, four
    // magenta edges of width 1.
    static void addOutline(EntityPack *pack, const Canvas &canvas);
};

} // namespace Orx
