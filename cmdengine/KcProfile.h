#pragma once

#include <QByteArray>

// Profile lines written since the last command; the command log empties it
// after every command.
QByteArray &kcProfileText();

// When `label` is not empty, appends "<label> [ ELAPSED: <seconds> ]<br>"
// with the processor time since the previous mark; always restarts the
// count.
void kcProfileMark(const char *label);
