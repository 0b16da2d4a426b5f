#include "OrxColor.h"

#include <QStringList>

#include <climits>

namespace Orx {

namespace {

struct NamedEntry
{
    const char *name; // null: no text name
    unsigned char r, g, b;
};

// Indexed by Color::Named.
const NamedEntry namedTable[] = {
    {"white", 255, 255, 255},
    {nullptr, 0, 0, 0},
    {"red", 255, 0, 0},
    {"green", 0, 255, 0},
    {"blue", 0, 0, 255},
    {"yellow", 255, 255, 0},
    {"cyan", 0, 255, 255},
    {"magenta", 255, 0, 255},
    {"lgray", 211, 211, 211},
    {"gray", 128, 128, 128},
    {"dgray", 64, 64, 64},
    {"orange", 255, 165, 0},
    {"brown", 138, 42, 42},
};
const int namedCount = int(sizeof(namedTable) / sizeof(namedTable[0]));

bool isCSpace(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

// Reads the leading decimal integer of a piece as the C library's decimal
// conversion does in the C locale: blanks and a sign first, then digits up
// to the first non-digit. Fails without digits or outside the int range.
bool leadingInt(const QString &piece, int *value)
{
    int i = 0;
    const int n = piece.size();
    while (i < n && isCSpace(piece.at(i)))
        ++i;
    bool negative = false;
    if (i < n && (piece.at(i) == QLatin1Char('+') || piece.at(i) == QLatin1Char('-'))) {
        negative = piece.at(i) == QLatin1Char('-');
        ++i;
    }
    const int firstDigit = i;
    long long v = 0;
    while (i < n && piece.at(i) >= QLatin1Char('0') && piece.at(i) <= QLatin1Char('9')) {
        v = v * 10 + (piece.at(i).unicode() - '0');
        if (v > static_cast<long long>(INT_MAX) + 1)
            return false;
        ++i;
    }
    if (i == firstDigit)
        return false;
    if (negative)
        v = -v;
    if (v < INT_MIN || v > INT_MAX)
        return false;
    *value = static_cast<int>(v);
    return true;
}

// Splits as a line reader splits a stream at a delimiter: no piece after a
// final delimiter, none for an empty text.
QStringList splitPieces(const QString &text, QChar delimiter)
{
    QStringList pieces = text.split(delimiter);
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

unsigned char low8(int v)
{
    return static_cast<unsigned char>(static_cast<unsigned int>(v) & 0xffu);
}

} // namespace

Color::Color(int red, int green, int blue)
    : r_(low8(red))
    , g_(low8(green))
    , b_(low8(blue))
{
}

Color::Color(Named named)
    : Color(static_cast<int>(named))
{
}

Color::Color(int named)
{
    if (named >= 0 && named < namedCount) {
        r_ = namedTable[named].r;
        g_ = namedTable[named].g;
        b_ = namedTable[named].b;
    }
}

Color::Color(const QString &text)
{
    for (const NamedEntry &e : namedTable) {
        if (e.name && text == QLatin1String(e.name)) {
            r_ = e.r;
            g_ = e.g;
            b_ = e.b;
            return;
        }
    }
    const QStringList pieces = splitPieces(text, QLatin1Char(','));
    if (pieces.size() != 3)
        return;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        if (!leadingInt(pieces.at(i), &v[i]))
            return;
    }
    *this = Color(v[0], v[1], v[2]);
}

QString Color::toString() const
{
    return QString::number(r_) + QLatin1Char(',') + QString::number(g_) + QLatin1Char(',')
        + QString::number(b_);
}

Color Color::inverse() const
{
    return Color(255 - r_, 255 - g_, 255 - b_);
}

void Color::brighten(int n)
{
    // Wide arithmetic: a huge n must not overflow before it is limited.
    auto add = [n](unsigned char c) {
        const long long v = static_cast<long long>(c) + n;
        return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
    };
    r_ = add(r_);
    g_ = add(g_);
    b_ = add(b_);
}

double Color::distance2(const Color &other) const
{
    const float dr = r_ / 255.0f - other.r_ / 255.0f;
    const float dg = g_ / 255.0f - other.g_ / 255.0f;
    const float db = b_ / 255.0f - other.b_ / 255.0f;
    return double(dr) * dr + double(dg) * dg + double(db) * db;
}

} // namespace Orx
