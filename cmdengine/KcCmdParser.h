#pragma once

#include "KcArgCol.h"

#include <QByteArray>

#include <memory>
#include <vector>

using KcArgColList = std::vector<std::unique_ptr<KcArgCol>>;

// Splits command text into commands and their arguments. Never fails: any
// input gives at least one (possibly empty) collection. Reading stops at the
// first NUL byte.
class KcCmdParser
{
public:
    explicit KcCmdParser(const char *text);

    KcArgColList parse();

private:
    void readToken();
    bool skipBlanks();
    static bool tokenIsNumber(const QByteArray &token);
    void openCommand();

    const char *text_;
    size_t pos_ = 0;
    QByteArray token_;
    bool endOfCommand_ = false;
    bool positional_ = true;
    KcArgColList result_;
    KcArgCol *current_ = nullptr;
    KcArg *last_ = nullptr;
};

KcArgColList kcParse(const char *text);
