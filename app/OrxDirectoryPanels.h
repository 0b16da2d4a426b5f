#pragma once

#include <QString>

class KcArgCol;

namespace Orx {

// The three panels of the directory browser, built from the actual folder:
// "dir" (HTML: the folder, its sub-folders and a table of its drawings),
// "dir2_header" (control text: the HOME and EXAMPLES shortcuts, the folder,
// the new-file button, the sub-folders) and "dir2" (control text: a grid of
// drawing buttons with their thumbnails).
//
// Names and paths are data: they are escaped for the text they go into and
// reach commands as quoted tokens only, so no name can add a control, a
// link or a command (a path that cannot be quoted gets no command). A text
// is rebuilt only when what it shows changed: the folder listing, the open
// drawings, the folders it names.
class DirectoryPanels
{
public:
    // Build the text and store it under the panel name; return 0.
    static int tab_set_dir(void *context, KcArgCol &args);
    static int tab_set_dir2_header(void *context, KcArgCol &args);
    static int tab_set_dir2(void *context, KcArgCol &args);

    // The texts for the actual folder as they stand now.
    static QString dirText();
    static QString dir2HeaderText();
    static QString dir2Text();

    // The HTML table of the drawings of a folder, three a row; "No files
    // found" for a folder that does not exist.
    static QString htmlDrawingTable(const QString &folder);
};

} // namespace Orx
