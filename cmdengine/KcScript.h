#pragma once

#include <QString>

// Start-up scripts: command text kept under ~/.orx/<folder>/<name>.orxexe.

// Home folder + "/.orx/" + folder, then "/" + name + ".orxexe" when name is
// not empty (both UTF-8). Empty when the system reports no home folder.
QString kcScriptPath(const char *folder, const char *name);

// Runs the script line by line: each non-empty line (a carriage return at
// its end dropped) is offered to Orx::currentQueue and executed when the
// queue does not consume it. The text is UTF-8 up to the first NUL byte.
// The queue's text mode starts as at program start and is restored after.
// False when the script does not exist.
bool kcRunScript(const char *folder, const char *name);
