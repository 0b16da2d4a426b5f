/*
 * Builds the symbol palette of a style library as a control snippet, and paints one style's
 * symbols into a PNG icon that later palettes pick up. The palette reads the icon path of each
 * style and shows the icon only when that file exists, so icons made by renderStyleIcon appear in
 * palettes built afterwards.
 */
#include "OrxSymbolPalette.h"

#include "OrxCanvasPainter.h"
#include "OrxEntityPoint.h"
#include "OrxResourcePaths.h"
#include "OrxStyle.h"
#include "OrxStyleCol.h"
#include "OrxSymbol.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace Orx {

ControlSnippet symbolPalette(const StyleCol &library, const QString &argument)
{
    ControlSnippet s;
    // Null styles give no button, so the buttons can be fewer than library.count().
    for (int i = 0; i < library.count(); ++i) {
        const Style *style = library.style(i);
        if (!style)
            continue;
        const QString name = QString::fromUtf8(style->name());
        const QString icon = styleIconPath(name);
        // The existence test is made at build time; an icon saved later shows only in a palette
        // built after it.
        if (QFileInfo::exists(icon))
            s.add("TC;CB;icon: ").addPlain(icon).add(";iconsize: 16;");
        else
            s.add("TC;CT;text: [").addLabel(name).add("];");
        // The command's data is the style name, then the argument only when it is not empty, so an
        // empty argument adds no empty word.
        QStringList data{name};
        if (!argument.isEmpty())
            data << argument;
        s.addCommand(QStringLiteral("cad_set_symbol"), data);
        // Closes this button's entry before the next style's begins.
        s.add(";");
    }
    return s;
}

QByteArray symbolPaletteText(const StyleCol &library, const QByteArray &argument)
{
    return symbolPalette(library, QString::fromUtf8(argument)).compact();
}

bool renderStyleIcon(Style *style)
{
    if (!style)
        return false;
    // The extent is the largest absolute coordinate of any symbol's bound, so a square of
    // half-side extent around the origin holds every symbol: a bound from (-3, -1) to (5, 2) gives
    // 5.
    double extent = 0.0;
    for (const Sfeat *feature : style->features_) {
        const SfeatSymbol *symbol = feature ? feature->asSymbol() : nullptr;
        if (!symbol || !symbol->symbol_)
            continue;
        const Box2 box = symbol->symbol_->boundingBox();
        if (box.isEmpty())
            continue;
        for (double v : {box.minX(), box.maxX(), box.minY(), box.maxY()})
            extent = std::max(extent, std::abs(v));
    }
    // No symbol, only empty bounds, or a zero or non-finite result falls back to 4.0, so the
    // painter is never built with a zero or infinite extent.
    if (!(extent > 0.0) || !std::isfinite(extent))
        extent = 4.0;
    std::cout << style->name().constData() << ' ' << extent << std::endl;

    QImage image(100, 100, QImage::Format_ARGB32);
    // Transparent parts of the symbols show on white, not on the image's uninitialised pixels.
    image.fill(Qt::white);
    {
        // The painter ends at the closing brace, before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        CanvasPainter canvas(&painter, Point2F(-0.5, -0.5), 100, 100, extent / 350.0,
                             35000.0 / extent);
        EntityPoint entity(Point2F(0, 0), style, false, 1, Angle(), nullptr, -1.0);
        entity.draw(canvas);
    }
    const QString path = styleIconPath(QString::fromUtf8(style->name()));
    // A missing folder is made, so the icon lands where palettes look.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return image.save(path, "PNG");
}

} // namespace Orx
