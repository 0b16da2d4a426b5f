#pragma once

class KcArgCol;

namespace Orx {

// The CAD commands that serve the editing commands from outside: the link
// of new texts read from the clipboard, and clearing the selection that the
// editing commands work on.
class Cmds_cadEdit
{
public:
    // The clipboard text becomes the link setting. A source reference of the
    // form "File: <path>" on the first line and "<line>: <source text>" on
    // the second sets the link to the path, the link line to the number and
    // the text setting to the source text (blanks trimmed); a second line
    // without ":" sets the text to "CLIPBOARD EMPTY".
    static int cad_read_clipboard(void *context, KcArgCol &args);
    // Clears the selection mark of every object (one update lock).
    static int cad_unselect_all(void *context, KcArgCol &args);
};

} // namespace Orx
