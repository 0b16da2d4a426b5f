/*
 * Reads the LINE entities of an ASCII DXF file and writes them as a new drawing beside it.
 * importDxf checks and reads the file, then readDxfLines walks its code/value pairs with
 * PairReader. Finished segments are collected through PendingLine into a DxfLineSet.
 * dxfLinesAsDrawing turns the set into drawing text, which writeChunkedFile stores. An existing
 * output is replaced only after the desktop confirms it; every failure comes back as text in
 * `error`.
 */
#include "OrxDxfImport.h"

#include "OrxDxfExport.h"
#include "OrxExchangeDesktop.h"
#include "OrxStoredNumber.h"
#include "OrxTextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstring>

namespace Orx {

namespace {

// One line of the text at a time, without its line end and the blanks
// around it (group codes are padded, values may carry trailing blanks).
class PairReader
{
public:
    // Works on the bytes in place, so the text must outlive the reader.
    PairReader(const char *begin, const char *end) : p_(begin), end_(end) {}

    bool next(const char **begin, const char **end)
    {
        if (p_ >= end_)
            return false;
        const char *stop = static_cast<const char *>(std::memchr(p_, '\n', size_t(end_ - p_)));
        // A last line without '\n' is still returned, and the position then rests at the end.
        if (!stop)
            stop = end_;
        const char *b = p_;
        const char *e = stop;
        // The position steps past the '\n' before trimming, so the next call starts at the
        // following line.
        p_ = stop < end_ ? stop + 1 : end_;
        // line_ is the 1-based number of the line just returned; error messages use it.
        ++line_;
        while (b < e && (*b == ' ' || *b == '\t'))
            ++b;
        // A trailing '\r' is trimmed with the blanks, so CRLF files read the same as LF files.
        while (e > b && (e[-1] == '\r' || e[-1] == ' ' || e[-1] == '\t'))
            --e;
        *begin = b;
        *end = e;
        return true;
    }

    int line() const { return line_; }

    bool restIsBlank() const
    {
        // True when only blanks and line ends remain, which lets trailing empty lines end the text
        // quietly.
        for (const char *p = p_; p < end_; ++p) {
            if (*p != '\n' && *p != '\r' && *p != ' ' && *p != '\t')
                return false;
        }
        return true;
    }

private:
    const char *p_;
    const char *end_;
    int line_ = 0;
};

bool parseCode(const char *b, const char *e, int *code)
{
    if (b == e)
        return false;
    // from_chars accepts no leading '+', and the whole text must be consumed, e.g. "10" passes but
    // "10a" does not.
    const auto result = std::from_chars(b, e, *code);
    return result.ec == std::errc() && result.ptr == e;
}

// A coordinate: the whole value a finite number, read the same under every
// locale.
bool parseNumber(const char *b, const char *e, double *value)
{
    // from_chars rejects a leading '+', so one is skipped here; "+1.5" reads as 1.5.
    if (b < e && *b == '+')
        ++b;
    if (b == e)
        return false;
    const auto result = std::from_chars(b, e, *value, std::chars_format::general);
    // nan and inf parse but are then rejected by isfinite; from_chars ignores the locale.
    return result.ec == std::errc() && result.ptr == e && std::isfinite(*value);
}

bool equals(const char *b, const char *e, const char *word)
{
    const size_t n = std::strlen(word);
    // An exact, case-sensitive comparison against the trimmed value.
    return size_t(e - b) == n && std::memcmp(b, word, n) == 0;
}

// The LINE being read: which of its four coordinates came, and whether one
// was no number.
struct PendingLine
{
    // Slots 0 to 3 hold x1 (code 10), y1 (20), x2 (11) and y2 (21).
    double v[4] = {0, 0, 0, 0};
    bool seen[4] = {false, false, false, false};
    bool broken = false;

    void take(int slot, const char *b, const char *e)
    {
        // Only the first value of each code counts; a repeat is ignored even when the first value
        // was no number.
        if (seen[slot])
            return;
        seen[slot] = true;
        if (!parseNumber(b, e, &v[slot]))
            broken = true;
    }

    void finish(DxfLineSet *set) const
    {
        // One missing or unreadable coordinate sends the whole line to brokenLines instead of the
        // set.
        if (broken || !seen[0] || !seen[1] || !seen[2] || !seen[3])
            ++set->brokenLines;
        else
            set->lines.emplace_back(QPointF(v[0], v[1]), QPointF(v[2], v[3]));
    }
};

void appendNumber(QByteArray &out, double value)
{
    // Adding 0 turns the -0 of a negated 0 into 0.
    out += storedNumberText(value + 0.0).toLatin1();
}

} // namespace

bool readDxfLines(const QByteArray &text, DxfLineSet *set, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Checked before looksLikeDxf, which accepts the binary sentinel, so that binary files get
    // their own reason.
    if (text.startsWith("AutoCAD Binary DXF"))
        return fail(QStringLiteral("binary DXF files are not read; save it as ASCII DXF"));
    if (!looksLikeDxf(text.left(4096)))
        return fail(QStringLiteral("it is not a DXF file"));

    const char *begin = text.constData();
    const char *end = begin + text.size();
    // A byte-order mark before the first code is skipped, matching what looksLikeDxf allows.
    if (text.startsWith("\xEF\xBB\xBF"))
        begin += 3;
    PairReader reader(begin, end);

    enum class Entity { None, Line, Other };
    // inSection holds between SECTION and ENDSEC, and sectionNamed becomes true once the first
    // code 2 names the section. inEntities holds only in the section named ENTITIES, so entities
    // in BLOCKS or elsewhere are not counted.
    bool inSection = false;
    bool sectionNamed = false;
    bool inEntities = false;
    Entity entity = Entity::None;
    PendingLine line;
    // Closes the entity being read: a LINE goes to the set or to brokenLines, and any other kind
    // adds to otherEntities. The counts add to whatever `set` already holds.
    auto endEntity = [&]() {
        if (entity == Entity::Line)
            line.finish(set);
        else if (entity == Entity::Other)
            ++set->otherEntities;
        entity = Entity::None;
    };

    const char *cb, *ce, *vb, *ve;
    while (reader.next(&cb, &ce)) {
        // An empty code line followed only by blanks ends the read, so trailing empty lines are no
        // error.
        if (cb == ce && reader.restIsBlank())
            break;
        int code = 0;
        // The error shows the line number and at most 40 characters of the bad code.
        if (!parseCode(cb, ce, &code))
            return fail(QStringLiteral("line %1 should hold a group code: %2")
                            .arg(reader.line())
                            .arg(QString::fromLatin1(cb, int(std::min<ptrdiff_t>(ce - cb, 40)))));
        if (!reader.next(&vb, &ve))
            break; // a code without its value: the file was cut short
        if (code == 0) {
            // Every code 0 starts a new object, so it first closes the current entity.
            endEntity();
            if (equals(vb, ve, "SECTION")) {
                inSection = true;
                sectionNamed = false;
                inEntities = false;
            } else if (equals(vb, ve, "ENDSEC")) {
                inSection = false;
                inEntities = false;
            } else if (equals(vb, ve, "EOF")) {
                break;
            } else if (inEntities) {
                // Only inside ENTITIES does a code 0 start a counted entity; a new LINE starts
                // with all four coordinates unseen.
                entity = equals(vb, ve, "LINE") ? Entity::Line : Entity::Other;
                if (entity == Entity::Line)
                    line = PendingLine();
            }
            continue;
        }
        // The first code 2 after SECTION is the section name; later code 2 values in that section
        // are not treated as names.
        if (inSection && !sectionNamed && code == 2) {
            sectionNamed = true;
            inEntities = equals(vb, ve, "ENTITIES");
            continue;
        }
        // Codes of entities other than LINE, and of anything outside ENTITIES, are skipped.
        if (entity != Entity::Line)
            continue;
        // The z codes 30 and 31 are ignored. Example: 10 1, 20 2, 11 3, 21 4 give the segment from
        // (1, 2) to (3, 4).
        switch (code) {
        case 10: line.take(0, vb, ve); break;
        case 20: line.take(1, vb, ve); break;
        case 11: line.take(2, vb, ve); break;
        case 21: line.take(3, vb, ve); break;
        default: break;
        }
    }
    // Finishes an entity still open when the text ends without EOF or is cut short, so its LINE is
    // still counted.
    endEntity();
    return true;
}

QByteArray dxfLinesAsDrawing(const DxfLineSet &set)
{
    QByteArray out;
    // Reserves about 150 bytes per segment, counting at most 10,000,000 segments, so the estimate
    // of 1.5e9 stays below the int limit.
    out.reserve(int(std::min<size_t>(set.lines.size(), 10000000) * 150));
    for (const auto &segment : set.lines) {
        out += "type:             entity\nentity:           line\npoint-num:        ";
        // Each point is written as "-y x", so the DXF point (1, 2) becomes "-2 1".
        appendNumber(out, -segment.first.y());
        out += ' ';
        appendNumber(out, segment.first.x());
        out += "\npoint-num:        ";
        appendNumber(out, -segment.second.y());
        out += ' ';
        appendNumber(out, segment.second.x());
        // Every imported line gets colour 64 64 64 and width 0.25; a blank line ends its record.
        out += "\ncolor-num:        64 64 64\nwidth-num:        0.25\n\n";
    }
    return out;
}

QString defaultDxfImportPath()
{
    return QDir::homePath() + QStringLiteral("/orxs/cad/import.dxf");
}

QString dxfImportOutputPath(const QString &input)
{
    const QFileInfo info(input);
    QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // dot > 0 keeps a name that starts with a dot whole: ".hidden" gives ".hidden.zrd", "a.b.dxf"
    // gives "a.b.zrd", and "plan" gives "plan.zrd".
    if (dot > 0)
        name.truncate(dot);
    // path() of a bare name is ".", so "plan.dxf" becomes "./plan.zrd".
    return info.path() + QLatin1Char('/') + name + QStringLiteral(".zrd");
}

bool importDxf(const QString &input, QString *error, QString *outputPath, DxfLineSet *set, bool *declined)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The outputs are reset first, so a caller never sees a stale value after an early failure.
    if (declined)
        *declined = false;
    DxfLineSet local;
    // Without a caller's set, a local one is filled. Clearing the set matters because readDxfLines
    // adds to its counts.
    if (!set)
        set = &local;
    *set = DxfLineSet();

    const QFileInfo info(input);
    const QString output = dxfImportOutputPath(input);
    // The output path is reported even when the import fails below.
    if (outputPath)
        *outputPath = output;
    if (input.isEmpty())
        return fail(QStringLiteral("no DXF file given"));
    if (!info.exists())
        return fail(QStringLiteral("cannot read %1: there is no such file").arg(input));
    if (info.isDir())
        return fail(QStringLiteral("cannot read %1: it is a folder").arg(input));
    // The size is checked before reading, and again after reading up to one byte over the limit,
    // which catches a file that grew in between.
    if (info.size() > maxDxfImportBytes)
        return fail(QStringLiteral("cannot read %1: files over 1 GiB are not read").arg(input));
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(input, file.errorString()));
    const QByteArray text = file.read(maxDxfImportBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("cannot read %1: %2").arg(input, file.errorString()));
    if (text.size() > maxDxfImportBytes)
        return fail(QStringLiteral("cannot read %1: files over 1 GiB are not read").arg(input));
    file.close();

    QString reason;
    if (!readDxfLines(text, set, &reason))
        return fail(QStringLiteral("cannot read %1: %2").arg(input, reason));

    const QFileInfo target(output);
    // Replacement is considered only after a successful parse, so a bad DXF never triggers the
    // prompt. A dangling link also counts as existing.
    if (target.exists() || target.isSymLink()) {
        const QString canonical = target.canonicalFilePath();
        // A matching canonical path catches an input named e.g. "plan.zrd" that holds DXF text,
        // whose output maps onto itself.
        if (!canonical.isEmpty() && canonical == info.canonicalFilePath())
            return fail(QStringLiteral("will not write the drawing %1 over its own input").arg(output));
        if (target.isDir())
            return fail(QStringLiteral("cannot write the drawing %1: it is a folder").arg(output));
        ExchangeDesktop *desktop = ExchangeDesktop::instance();
        // Without a desktop there is no one to ask, so an existing drawing is never replaced.
        if (!desktop)
            return fail(QStringLiteral("the drawing %1 exists and is not replaced").arg(output));
        if (!desktop->confirmReplace(QFileInfo(output).absoluteFilePath())) {
            if (declined)
                *declined = true;
            // A declined replace is also a failure; `declined` lets the caller tell it apart from
            // an error.
            return fail(QStringLiteral("the drawing %1 was not replaced").arg(output));
        }
    }

    const QByteArray drawing = dxfLinesAsDrawing(*set);
    bool given = false;
    // The generator hands over the whole drawing as one chunk on its first call, then returns
    // false on the next call to end the write.
    const bool written = writeChunkedFile(
        output,
        [&](QByteArray &chunk) {
            if (given)
                return false;
            given = true;
            chunk = drawing;
            return true;
        },
        &reason);
    if (!written)
        return fail(QStringLiteral("cannot write the drawing: %1").arg(reason));
    return true;
}

} // namespace Orx
