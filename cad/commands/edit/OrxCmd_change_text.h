#pragma once

#include "OrxCmdEdit.h"

#include <QString>

#include <optional>

namespace Orx {

class CadObject_text;

// Replaces the words and the link of single-line texts of the active
// drawing. A click picks a text (resets step to the larger ones under the
// same click) and loads its words and link into the text settings, where
// the panel edits them; the next click, anywhere, writes the settings into
// every selected text of the active drawing and unselects all.
//
// The settings are the user's current text for new texts: the command
// borrows them while a pick is being edited and gives the user's values
// back when the change is written, when the picks run out and when the
// command ends.
class Cmd_change_text : public CmdEdit
{
public:
    Cmd_change_text();
    ~Cmd_change_text() override;

    // "select text" while nothing is selected, else "enter point to confirm
    // change or reset".
    QString hint() const override;
    // The text's edit box (command "text"), a new row, the link block.
    QString dialogZml() const override;
    // Picks, or writes the change (see above). Each text changed raises the
    // change counter of its file by one. Without an active drawing or a
    // view that shows a scene the click changes nothing.
    void enterPoint(const QPointF &point, Display *view) override;
    // The settings' words in place of the picked text, and its outline;
    // while nothing is selected, the outline of the text a click would
    // pick.
    void enterMove(const QPointF &point, Display *view) override;
    // Unselects and takes the next text under the last pick, words and
    // link; after the last one the next click picks again.
    void enterReset(Display *view) override;

    // Whether the next click writes the change.
    bool confirming() const { return confirm_; }

protected:
    // For the variants: the shown name and whether the picked text is
    // outlined while the cursor moves.
    Cmd_change_text(const QString &name, bool outline);

private:
    struct TextSetting
    {
        QString text;
        QString link;
        int linkLine = 0;
    };

    // The text's words and link into the settings, the user's own values
    // kept first (once per edit).
    void load(const CadObject_text &text);
    // The user's values back into the settings.
    void restore();
    // Writes the settings into the selected texts of the active drawing.
    void apply();

    const bool outline_;
    // The next click writes the change (when something is selected).
    bool confirm_ = false;
    // The user's settings while a pick borrows them.
    std::optional<TextSetting> saved_;
};

} // namespace Orx
