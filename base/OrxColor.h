#pragma once

#include <QColor>
#include <QString>

namespace Orx {

// The one colour type of the program: three bytes, no alpha.
class Color
{
public:
    // The named colours, by number.
    enum Named {
        white = 0,
        black = 1,
        red = 2,
        green = 3,
        blue = 4,
        yellow = 5,
        cyan = 6,
        magenta = 7,
        lgray = 8,
        gray = 9,
        dgray = 10,
        orange = 11,
        brown = 12
    };

    // Black.
    Color() = default;
    // Each component keeps the low eight bits of its argument.
    Color(int red, int green, int blue);
    // A named colour; any other number gives black.
    Color(Named named);
    explicit Color(int named);
    // A colour name ("white", "red", ... "brown"; exact, case-sensitive) or
    // three comma-separated decimal integers ("255, 128,0"). Anything else
    // gives black. Independent of the process locale.
    explicit Color(const QString &text);
    explicit Color(const char *text) : Color(QString::fromUtf8(text)) {}

    // Components 0..255 (red(), green() would clash with the named values).
    int r() const { return r_; }
    int g() const { return g_; }
    int b() const { return b_; }

    // "r,g,b" as unsigned decimal numbers, no blanks.
    QString toString() const;

    // Each component c becomes 255 - c.
    Color inverse() const;

    // Adds n to each component, each result limited to 0..255.
    void brighten(int n);

    // Sum of the squared component differences, components scaled to 0..1.
    double distance2(const Color &other) const;

    QColor toQColor() const { return QColor(r_, g_, b_); }

    bool operator==(const Color &o) const { return r_ == o.r_ && g_ == o.g_ && b_ == o.b_; }
    bool operator!=(const Color &o) const { return !(*this == o); }

private:
    unsigned char r_ = 0;
    unsigned char g_ = 0;
    unsigned char b_ = 0;
};

} // namespace Orx
