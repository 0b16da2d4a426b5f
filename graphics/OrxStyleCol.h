#pragma once

#include "OrxItem.h"
#include "OrxItemCol.h"
#include "OrxStyle.h"

#include <QByteArray>
#include <QString>

namespace Orx {

class KeyValueFile;
class SfeatSymbol;

// An entry of a style library. It owns its style: a library and its styles
// go together (a drawing file's libraries live as long as the file).
class StyleItem : public Item
{
public:
    explicit StyleItem(Style *style) : style_(style) {}
    ~StyleItem() override;
    StyleItem(const StyleItem &) = delete;
    StyleItem &operator=(const StyleItem &) = delete;

    Style *style_;
};

// A library of styles looked up by name.
class StyleCol : public ItemCol<StyleItem>
{
public:
    StyleCol() = default;

    // Appends a style; the library owns it from then on.
    void addStyle(Style *style);
    // The style at index i, null outside the library.
    Style *style(int i) const;

    // Appends the style "void": a blue outline marker of size 3.
    void addDefault();

    // The first style named exactly `name`; otherwise the first named
    // "void"; otherwise null (a library without "void", such as the line-end
    // libraries, has no fallback and the caller draws nothing).
    Style *find(const QByteArray &name) const;

    // The symbol feature that items read from a style file go into: the
    // first symbol feature of the last style (a style "implicit" is made in
    // an empty library), created when that style has none.
    SfeatSymbol *currentSymbolFeature();

    // Adds the symbols of a parsed style file (see the file format in
    // OrxStyleCol.cpp). Headers whose "id" is not a safe style name are
    // skipped with a log line, and so are the items that follow them.
    void load(const KeyValueFile &file, double widthScale = 1.0);

    // Loads a style file, or every "*.orx" file of a folder (no subfolders)
    // in name order; files are read as UTF-8. Returns the number of files
    // read; a path that cannot be read adds nothing.
    int loadPath(const QString &path);

    // A style name may be used in command lines and panel texts: it must be
    // non-empty and hold no blank, ';', quotes, '/', '\\' or control
    // character.
    static bool isSafeStyleName(const QString &name);
};

} // namespace Orx
