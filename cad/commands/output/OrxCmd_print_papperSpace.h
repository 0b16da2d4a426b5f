#pragma once

#include "OrxCmd.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Orx {

class CadObject_papperSpace;
class GFile;

// "print" of the paper spaces: any point renders every paper space of the
// active file once and writes the sheet to each of its targets. A target
// is a path relative to the drawing's folder and may name variables as
// "$$name$$"; a single-line text "$$name$$=value" of the drawing defines
// one. Targets and values that would leave the drawing's folder are
// refused, as are sheets over Cmd_print::maxPixels; each refusal and each
// failed write is one log line "print: ...", and the other targets are
// still written.
class Cmd_print_papperSpace : public Cmd
{
public:
    // (value, name), in the file order of the texts that define them; a
    // name may come twice.
    using Variables = QVector<QPair<QString, QString>>;

    Cmd_print_papperSpace();

    // "enter point to perform action".
    QString hint() const override;
    // Prints everything, wherever the point lies. Nothing without a view
    // with an entity pack showing a scene, or without an active file.
    void enterPoint(const QPointF &point, Display *view) override;
    // No preview: only clears the dynamic layer.
    void enterMove(const QPointF &point, Display *view) override;
    void enterReset(Display *view) override;

    // The variables the single-line texts (CadObject_text only) of the file
    // define.
    static Variables collectVariables(const GFile *file);
    // Whether the text defines a variable: it starts with "$$", holds no
    // line feed or carriage return, and a later "$$=" ends the name (the
    // first such); the value is the rest of the text, maybe empty.
    static bool parseVariable(const QString &text, QString *name, QString *value);
    // Each variable in order replaces the first "$$name$$" of the text
    // grown so far; a later variable also sees the values put in before
    // it. The variables that replaced something are appended to `used`.
    static QString applyVariables(QString target, const Variables &variables, Variables *used = nullptr);

    // The file a target writes to: the variables applied and the result
    // joined to `folder`. Empty, with the reason, when the target or a
    // value used in it is absolute, has a ".." part or holds a zero
    // character, or when the result names no image format.
    static QString resolveTarget(const QString &target, const QString &folder,
                                 const Variables &variables, QString *error);

    // Renders and writes every paper space of the active file; the number
    // of files written. Each reason a sheet or target was not written is
    // appended to `errors`.
    static int printAll(QStringList *errors);

    // What the last point could not write; empty after a print that wrote
    // every target.
    QStringList lastErrors_;

private:
    static void printSpace(const CadObject_papperSpace &space, const QString &folder,
                           const Variables &variables, int *written, QStringList *errors);
};

} // namespace Orx
