#pragma once

#include "OrxCmdCad.h"

#include <QUrl>

namespace Orx {

class CadObject_text;

// Opens the source links of single-line texts: a first click picks the
// smallest text of the active drawing under the cursor (resets step to the
// larger ones under the same click), the next click, anywhere, opens the
// link of every selected text through the URL opener and unselects all.
// A link is opened only when it names an existing regular file (in the
// external editor, as "vscode://file/" + the percent-encoded path + ":" +
// the line) or is an http(s) address (as it stands); any other link is
// refused with a message in the log.
class Cmd_follow_link : public CmdCad
{
public:
    Cmd_follow_link();

    // "select text" while nothing is selected, else "enter point to follow
    // the link".
    QString hint() const override;
    // Empty: the command has no panel.
    QString dialogZml() const override;
    // Picks, or follows the links of the selection (see above). Picking
    // copies the picked text into the current text setting. Without an
    // active drawing or a view that shows a scene the click is ignored.
    void enterPoint(const QPointF &point, Display *view) override;
    // The picked text's words at its anchor and its outline.
    void enterMove(const QPointF &point, Display *view) override;
    // Unselects and takes the next text under the last pick; after the
    // last one the next click picks again.
    void enterReset(Display *view) override;

    // The URL a link opens, or an invalid URL with the reason in *refusal
    // (an empty link: invalid, no reason). A relative path is taken from
    // `folder` (the text's drawing folder).
    static QUrl linkUrl(const QString &linkFile, int linkLine, const QString &folder, QString *refusal);

    bool picked() const { return picked_; }

private:
    // Opens the text's link, or logs why it is refused.
    static void follow(const CadObject_text &text);
    static void drawPreview(Display *view);

    // A first click was made: the next one follows the selection.
    bool picked_ = false;
};

} // namespace Orx
