/*
 * Moves an editing cursor through a paragraph collection and edits the text at it. The static
 * helpers step between (paragraph, item) positions, skipping empty paragraphs. The cursor keeps
 * the position in position_ and the character offset, in code points, in the run under it. Each
 * edit finds that run through currentText, and each edit that leaves a run sets its cursorPos_
 * back to -1 before the new run gets an offset.
 */
#include "OrxPgraphCursor.h"

#include "OrxPgraphCol.h"

namespace Orx {

namespace {

bool hasItems(const PgraphCol *col, int p)
{
    const Pgraph *paragraph = col->get(p);
    // A null paragraph counts as empty.
    return paragraph && paragraph->count() > 0;
}

PgraphItemText *textAt(const PgraphPosition &pos, const PgraphCol *col)
{
    PgraphItem *item = PgraphCursor::itemAt(pos, col);
    return item ? item->asText() : nullptr;
}

} // namespace

PgraphItem *PgraphCursor::itemAt(const PgraphPosition &pos, const PgraphCol *col)
{
    if (!col || pos.paragraph < 0 || pos.item < 0 || pos.paragraph >= col->count())
        return nullptr;
    const Pgraph *paragraph = col->get(pos.paragraph);
    if (!paragraph || pos.item >= paragraph->count())
        return nullptr;
    return paragraph->get(pos.item);
}

PgraphPosition PgraphCursor::nextPosition(const PgraphPosition &pos, const PgraphCol *col)
{
    // If the first paragraph is empty there is no next position at all, even when later paragraphs
    // hold items.
    if (!col || col->count() == 0 || !hasItems(col, 0))
        return invalidPosition();
    if (pos.paragraph < 0 || pos.item < 0)
        return makePosition(0, 0);
    // A position outside the text has no successor.
    if (!itemAt(pos, col))
        return invalidPosition();
    const int last = col->count() - 1;
    const int itemCount = col->get(pos.paragraph)->count();
    // The last item of the text returns the position unchanged, so callers compare with the input
    // to detect the end.
    if (pos.paragraph == last && pos.item == itemCount - 1)
        return pos;
    if (pos.item + 1 < itemCount)
        return makePosition(pos.paragraph, pos.item + 1);
    // Empty paragraphs are skipped: with item counts 2, 0, 3 the position after (0, 1) is (2, 0).
    for (int p = pos.paragraph + 1; p <= last; ++p) {
        if (hasItems(col, p))
            return makePosition(p, 0);
    }
    return invalidPosition();
}

PgraphPosition PgraphCursor::previousPosition(const PgraphPosition &pos, const PgraphCol *col)
{
    if (!col || col->count() == 0 || !hasItems(col, 0))
        return invalidPosition();
    if (pos.paragraph < 0 || pos.item < 0)
        return makePosition(0, 0);
    // Unlike nextPosition, the first position has no predecessor and yields the invalid position.
    if (pos.paragraph == 0 && pos.item == 0)
        return invalidPosition();
    if (!itemAt(pos, col))
        return invalidPosition();
    if (pos.item > 0)
        return makePosition(pos.paragraph, pos.item - 1);
    // Walks back to the last item of the nearest non-empty paragraph: with counts 2, 0, 3, (2, 0)
    // goes to (0, 1).
    for (int p = pos.paragraph - 1; p >= 0; --p) {
        if (hasItems(col, p))
            return makePosition(p, col->get(p)->count() - 1);
    }
    return invalidPosition();
}

PgraphItemText *PgraphCursor::currentText() const
{
    PgraphItemText *text = textAt(position_, editor_);
    // An item whose cursorPos_ is -1 does not hold the cursor, so a stale position_ yields null.
    if (!text || text->cursorPos_ < 0 || text->cursorPos_ > text->length())
        return nullptr;
    return text;
}

void PgraphCursor::set(int p, int i, int c)
{
    // The target is checked before anything changes, so a bad p or i leaves the cursor where it
    // was.
    PgraphItemText *target = textAt(makePosition(p, i), editor_);
    if (!target)
        return;
    if (PgraphItemText *old = textAt(position_, editor_))
        old->cursorPos_ = -1;
    position_ = makePosition(p, i);
    const int len = target->length();
    // Example: c = 9 on a five-character run gives 5, and c = -3 gives 0.
    target->cursorPos_ = c < 0 ? 0 : (c > len ? len : c);
}

void PgraphCursor::insertText(const QString &text)
{
    PgraphItemText *current = currentText();
    if (!current)
        return;
    // Key lines are handled by the caller; any other control character
    // (a tab, a stray escape) would only corrupt the layout.
    QString clean;
    clean.reserve(text.size());
    for (QChar ch : text) {
        if (ch.category() != QChar::Other_Control)
            clean.append(ch);
    }
    if (clean.isEmpty())
        return;
    // The code-point offset is turned into a UTF-16 index before inserting; the cursor then
    // advances by code points, so "a" plus an emoji moves it by 2 while adding 3 UTF-16 units.
    current->text_.insert(codePointOffset(current->text_, current->cursorPos_), clean);
    current->cursorPos_ += codePointCount(clean);
}

void PgraphCursor::move(int direction)
{
    PgraphItemText *current = currentText();
    if (!current)
        return;
    if (direction < 0) {
        if (current->cursorPos_ > 0) {
            --current->cursorPos_;
            return;
        }
        // At a run's start the cursor steps to the end of the previous run, across paragraphs too;
        // a missing or non-text run stops it.
        const PgraphPosition prev = previousPosition(position_, editor_);
        PgraphItemText *target = textAt(prev, editor_);
        if (!target)
            return;
        current->cursorPos_ = -1;
        position_ = prev;
        target->cursorPos_ = target->length();
    } else {
        if (current->cursorPos_ < current->length()) {
            ++current->cursorPos_;
            return;
        }
        const PgraphPosition next = nextPosition(position_, editor_);
        PgraphItemText *target = textAt(next, editor_);
        // next equals position_ at the last item of the text, where the cursor stays. Otherwise it
        // lands at 0 of the next run, so with runs "ab" and "cd" offset 2 of the first and offset
        // 0 of the second are separate steps.
        if (!target || next == position_)
            return;
        current->cursorPos_ = -1;
        position_ = next;
        target->cursorPos_ = 0;
    }
}

void PgraphCursor::backspace()
{
    PgraphItemText *current = currentText();
    // Inside a run the run removes the character itself; only at its start does the cursor move
    // back a run.
    if (!current || current->backspace())
        return;
    const PgraphPosition prev = previousPosition(position_, editor_);
    PgraphItemText *target = textAt(prev, editor_);
    if (!target)
        return;
    // The paragraph index is saved before position_ moves to prev, because the emptied paragraph
    // is looked up afterwards.
    const int leftParagraph = position_.paragraph;
    position_ = prev;
    // An empty run is deleted; a non-empty run stays and only loses the cursor, so no text is
    // joined.
    if (current->text_.isEmpty()) {
        delete current;
        // A paragraph emptied this way could never be reached by the cursor
        // again, yet it would still be laid out as a blank line.
        Pgraph *paragraph = editor_->get(leftParagraph);
        if (leftParagraph != prev.paragraph && paragraph && paragraph->count() == 0)
            delete paragraph;
    } else {
        current->cursorPos_ = -1;
    }
    target->cursorPos_ = target->length();
}

void PgraphCursor::newParagraph()
{
    PgraphItemText *current = currentText();
    if (!current)
        return;
    const int p = position_.paragraph;
    // split keeps the characters before the cursor in this run, clears its cursorPos_ and returns
    // the rest with the items after it: "Hello" with the cursor at 2 keeps "He" and the new
    // paragraph starts with "llo".
    Pgraph *rest = editor_->get(p)->split(position_.item, current->cursorPos_);
    if (!rest)
        return;
    editor_->insert(rest, p + 1);
    position_ = makePosition(p + 1, 0);
    // Item 0 of rest is the split-off run, so the cursor lands at the start of the moved text, an
    // empty run when the cursor was at the end.
    rest->get(0)->cursorPos_ = 0;
}

PgraphItemText *PgraphCursor::insertItem()
{
    PgraphItemText *current = currentText();
    if (!current)
        return nullptr;
    Pgraph *paragraph = editor_->get(position_.paragraph);
    const int i = position_.item;
    const int c = current->cursorPos_;
    const int len = current->length();
    auto *created = new PgraphItemText;
    // At a run's start the new run goes before the current one and takes index i, so position_
    // already names it.
    if (c == 0) {
        paragraph->insert(created, i);
    } else {
        // Inside a run the tail is split off first and the new run is inserted before it: "abcd"
        // with the cursor at 2 becomes "ab", an empty run, then "cd".
        if (c < len) {
            PgraphItemText *tail = current->cloneFormat(codePointMid(current->text_, c));
            current->text_ = codePointLeft(current->text_, c);
            paragraph->insert(tail, i + 1);
        }
        paragraph->insert(created, i + 1);
        // At the run's end no tail is made; in both cases the new run sits at i + 1.
        position_ = makePosition(position_.paragraph, i + 1);
    }
    current->cursorPos_ = -1;
    created->cursorPos_ = 0;
    return created;
}

} // namespace Orx
