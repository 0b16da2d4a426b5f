#pragma once

#include <QByteArray>
#include <QString>

namespace Orx {

// A named setting of the drawing commands that panels show and edit as text.
class CadSettingsItemBase
{
public:
    explicit CadSettingsItemBase(const QByteArray &name) : name_(name) {}
    virtual ~CadSettingsItemBase() = default;

    virtual QString toString() const = 0;
    // Never fails: text that does not convert gives a defined value, since
    // the text may come straight from a panel edit or a script.
    virtual void fromString(const QString &text) = 0;

    QByteArray name_;
};

template <typename T>
class CadSettingsItem : public CadSettingsItemBase
{
public:
    CadSettingsItem(const QByteArray &name, T value) : CadSettingsItemBase(name), value_(value) {}

    T value_;
};

class CadSettingsItemDBL : public CadSettingsItem<double>
{
public:
    CadSettingsItemDBL(const QByteArray &name, double value) : CadSettingsItem<double>(name, value) {}

    // Six decimals, e.g. "2.220000".
    QString toString() const override;
    // The leading decimal number of the text (leading blanks skipped);
    // 0 when the text does not start with a number.
    void fromString(const QString &text) override;
};

class CadSettingsItemBOOL : public CadSettingsItem<bool>
{
public:
    CadSettingsItemBOOL(const QByteArray &name, bool value) : CadSettingsItem<bool>(name, value) {}

    QString toString() const override;
    // True exactly for "true", false for any other text.
    void fromString(const QString &text) override;
};

// The longest leading part of the text (after leading white space) that
// forms a decimal number, independent of the process locale; 0 when there is
// none or when the number is not finite.
double leadingNumber(const QString &text);

} // namespace Orx
