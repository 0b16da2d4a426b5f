#include "OrxStyleCol.h"

#include "KcLogger.h"
#include "OrxKeyValueFile.h"
#include "OrxSymbol.h"
#include "OrxTextFile.h"

#include <QDir>
#include <QFileInfo>

// Style files are key-value files (see OrxKeyValueFile.h). Each record is a
// symbol header or one symbol item; items go into the symbol of the style
// most recently started.
//
//   type: symbol       starts the style named by "id" (no "id": nothing new)
//   id:   <name>
//
//   type: sitem        one item; "sitem" is line, area, circle or text
//   sitem: line        "color": a colour name or "r,g,b" (default black)
//   point-num: x y     line/area: one per vertex; circle: centre; text: position
//   width: 0.002       line: paper metres (default 0.002); circle: mm (0.005)
//   radius: 2          circle, mm
//   fill: false        circle: exactly "false" gives an outline
//   height: 2          text, mm
//   text: ...          text
//
// Symbol coordinates are paper metres from the symbol's origin.

namespace Orx {

namespace {

// Handed to log() itself (not streamed), so that the plain logger prints it
// too.
void logLine(const QString &line)
{
    kcLogger()->log((KcLogger::escape(line) + QLatin1Char('\n')).toUtf8().constData());
}

// Control characters shown as '?' so that a log line stays one line.
QString printable(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    }
    return text;
}

Point2F pointValue(const KeyValueItem &record, int occurrence)
{
    return Point2F(record.valuePoint("point-num", QPointF(0.0, 0.0), occurrence));
}

// Vertices: the k-th "point-num" until one is missing or empty.
void readVertices(const KeyValueItem &record, PolyLine2 &points)
{
    for (int k = 0;; ++k) {
        const KeyValueRecord *r = record.find("point-num", k);
        if (!r || r->value_.isEmpty())
            break;
        points.append(pointValue(record, k));
    }
}

Sitem *readItem(const KeyValueItem &record, double widthScale)
{
    const QString kind = record.value("sitem", QStringLiteral("UNKNOWN"));
    const Color color = record.find("color") ? Color(record.value("color")) : Color(Color::black);
    if (kind == QLatin1String("circle")) {
        const bool fill = record.value("fill") != QLatin1String("false");
        return new SitemCircle(pointValue(record, 0), record.valueDouble("radius", 2.0), color, fill,
                               record.valueDouble("width", 0.005) * widthScale);
    }
    if (kind == QLatin1String("area")) {
        auto *area = new SitemArea(color);
        readVertices(record, area->points_);
        return area;
    }
    if (kind == QLatin1String("line")) {
        auto *line = new SitemLine(color, record.valueDouble("width", 0.002) * widthScale);
        readVertices(record, line->points_);
        return line;
    }
    if (kind == QLatin1String("text")) {
        return new SitemText(record.value("text"), pointValue(record, 0),
                             record.valueDouble("height", 2.0), color, 0, 1);
    }
    return nullptr;
}

} // namespace

StyleItem::~StyleItem()
{
    delete style_;
}

void StyleCol::addStyle(Style *style)
{
    add(new StyleItem(style));
}

Style *StyleCol::style(int i) const
{
    const StyleItem *item = get(i);
    return item ? item->style_ : nullptr;
}

void StyleCol::addDefault()
{
    addStyle(Style::createMarker(Color(Color::blue), 0, 3.0, "void"));
}

Style *StyleCol::find(const QByteArray &name) const
{
    Style *fallback = nullptr;
    for (const StyleItem *item : *this) {
        if (!item || !item->style_)
            continue;
        if (item->style_->name_ == name)
            return item->style_;
        if (!fallback && item->style_->name_ == "void")
            fallback = item->style_;
    }
    return fallback;
}

SfeatSymbol *StyleCol::currentSymbolFeature()
{
    if (count() == 0)
        addStyle(new Style("implicit"));
    Style *style = this->style(count() - 1);
    if (!style) {
        // A null entry cannot take items; start a style that can.
        addStyle(new Style("implicit"));
        style = this->style(count() - 1);
    }
    for (Sfeat *feature : style->features_) {
        SfeatSymbol *symbol = feature ? feature->asSymbol() : nullptr;
        if (!symbol)
            continue;
        if (!symbol->symbol_) {
            symbol->symbol_ = new Symbol;
            symbol->ownsSymbol_ = true;
        }
        return symbol;
    }
    auto *feature = new SfeatSymbol(Color(Color::black), new Symbol, true);
    style->features_.add(feature);
    return feature;
}

bool StyleCol::isSafeStyleName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.isSpace())
            return false;
        switch (c.unicode()) {
        case ';':
        case '"':
        case '\'':
        case '/':
        case '\\':
            return false;
        default:
            break;
        }
    }
    return true;
}

void StyleCol::load(const KeyValueFile &file, double widthScale)
{
    // Set while the items after a rejected header are dropped, so that they
    // never end up in the previous style.
    bool skipping = false;
    for (int i = 0; i < file.count(); ++i) {
        const KeyValueItem *record = file.item(i);
        if (!record)
            continue;
        const QString type = record->value("type", QStringLiteral("UNKNOWN"));
        if (type == QLatin1String("symbol")) {
            if (!record->find("id"))
                continue;
            const QString id = record->value("id");
            if (!isSafeStyleName(id)) {
                const QString where = file.path().isEmpty() ? QString() : file.path() + QStringLiteral(": ");
                logLine(QStringLiteral("%1skipping style [%2]: a style name must not hold blanks, "
                                       "';', quotes, '/', '\\' or control characters")
                            .arg(where, printable(id)));
                skipping = true;
                continue;
            }
            skipping = false;
            addStyle(new Style(id.toUtf8()));
        } else if (type == QLatin1String("sitem")) {
            if (skipping)
                continue;
            if (Sitem *item = readItem(*record, widthScale)) {
                SfeatSymbol *feature = currentSymbolFeature();
                feature->symbol_->items_.add(item);
            }
        }
    }
}

int StyleCol::loadPath(const QString &path)
{
    const QFileInfo info(path);
    QStringList files;
    if (info.isDir()) {
        const QDir dir(path);
        const QStringList names =
            dir.entryList({QStringLiteral("*.orx")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &name : names)
            files.append(dir.filePath(name));
    } else {
        files.append(path);
    }
    int read = 0;
    for (const QString &name : files) {
        KeyValueFile file;
        if (file.load(name) != ReadStatus::Read)
            continue;
        load(file, 1.0);
        ++read;
    }
    return read;
}

} // namespace Orx
