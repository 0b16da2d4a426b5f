#include "KcCmdParser.h"

#include "KcFormat.h"

#include <cerrno>

KcCmdParser::KcCmdParser(const char *text)
    : text_(text ? text : "")
{
}

void KcCmdParser::openCommand()
{
    result_.push_back(std::make_unique<KcArgCol>());
    current_ = result_.back().get();
    last_ = nullptr;
    positional_ = true;
}

// Passes over one blank, tab or separator; a separator marks the end of the
// command. Returns false at any other byte (NUL included), which stays.
bool KcCmdParser::skipBlanks()
{
    switch (text_[pos_]) {
    case ' ':
    case '\t':
        ++pos_;
        return true;
    case ';':
    case '\n':
        ++pos_;
        endOfCommand_ = true;
        return true;
    default:
        return false;
    }
}

void KcCmdParser::readToken()
{
    size_t begin = pos_;
    if (text_[pos_] == '"') {
        begin = ++pos_;
        while (text_[pos_] != '\0' && text_[pos_] != '"')
            ++pos_;
        token_ = QByteArray(text_ + begin, int(pos_ - begin));
        if (text_[pos_] == '"')
            ++pos_;
        return;
    }
    for (;;) {
        const char c = text_[pos_];
        if (c == '\0' || c == '\t' || c == '\n' || c == ' ' || c == ';')
            break;
        ++pos_;
    }
    token_ = QByteArray(text_ + begin, int(pos_ - begin));
}

// As the C library's strtod sees it: at least one character converts and
// the value is in range. Trailing characters are allowed.
bool KcCmdParser::tokenIsNumber(const QByteArray &token)
{
    const char *begin = token.constData();
    char *end = nullptr;
    const int savedErrno = errno;
    errno = 0;
    kcStrtod(begin, &end);
    const bool number = end != begin && errno != ERANGE;
    errno = savedErrno;
    return number;
}

KcArgColList KcCmdParser::parse()
{
    result_.clear();
    pos_ = 0;
    endOfCommand_ = false;
    openCommand();
    while (skipBlanks()) {
    }
    while (text_[pos_] != '\0') {
        endOfCommand_ = false;
        readToken();
        while (skipBlanks()) {
        }
        if (token_.isEmpty())
            break;
        if (token_.startsWith('-') && !tokenIsNumber(token_)) {
            last_ = current_->add(QByteArray(), token_.constData() + 1);
            positional_ = false;
        } else if (positional_ || !last_) {
            last_ = current_->add(token_);
        } else {
            last_->setValue(token_);
        }
        if (endOfCommand_)
            openCommand();
    }
    return std::move(result_);
}

KcArgColList kcParse(const char *text)
{
    return KcCmdParser(text).parse();
}
