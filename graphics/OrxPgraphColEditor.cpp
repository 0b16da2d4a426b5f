/*
 * Builds and edits an editor's paragraphs: reset and fillDemo replace the content and place the
 * cursor, clone copies content and cursor, and processKey turns each key line into one cursor
 * operation.
 */
#include "OrxPgraphColEditor.h"

namespace Orx {

namespace {

Pgraph *plainParagraph(std::initializer_list<const char *> runs)
{
    auto *paragraph = new Pgraph;
    for (const char *run : runs)
        paragraph->add(new PgraphItemText(run));
    return paragraph;
}

} // namespace

void PgraphColEditor::reset()
{
    clear();
    auto *paragraph = new Pgraph;
    auto *item = new PgraphItemText;
    paragraph->add(item);
    add(paragraph);
    // Both halves of the cursor are set, the position here and the character offset in the run,
    // because currentText needs an offset between 0 and the run's length.
    cursor_.position_ = PgraphCursor::makePosition(0, 0);
    item->cursorPos_ = 0;
}

std::unique_ptr<PgraphColEditor> PgraphColEditor::makeEmpty()
{
    auto editor = std::make_unique<PgraphColEditor>();
    editor->reset();
    return editor;
}

void PgraphColEditor::fillDemo()
{
    clear();
    // With the position invalid, set below finds no previous item to clear in the new content.
    cursor_.position_ = PgraphCursor::invalidPosition();
    add(plainParagraph({"Text box ", "with ", "", "runs."}));
    add(plainParagraph({"Each run ", "has its own ", "size and colour."}));
    add(plainParagraph({"Long lines ", "wrap at blanks ", "inside the box."}));
    add(plainParagraph({"Enter ", "starts a ", "new paragraph."}));
    // Puts the cursor in the run "has its own " after its second character.
    cursor_.set(1, 1, 2);
}

PgraphColEditor *PgraphColEditor::clone() const
{
    auto *copy = new PgraphColEditor;
    copyInto(copy);
    // copyInto already copied every item's cursorPos_, so only the position is left; the copy's
    // cursor was built on the copy.
    copy->cursor_.position_ = cursor_.position_;
    return copy;
}

bool PgraphColEditor::processKey(const QString &line)
{
    if (line == QLatin1String("__LEFT__"))
        cursor_.move(-1);
    else if (line == QLatin1String("__RIGHT__"))
        cursor_.move(+1);
    else if (line == QLatin1String("__ENTER__"))
        cursor_.newParagraph();
    else if (line == QLatin1String("__BACKSPACE__"))
        cursor_.backspace();
    else if (line == QLatin1String("__INSERT__"))
        cursor_.insertItem();
    else {
        // Returns true even when insertText found no cursor or dropped every character.
        cursor_.insertText(line);
        return true;
    }
    return false;
}

} // namespace Orx
