#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace Orx {

class GFile;
class GFileCol;

// One record of a reference list: a drawing placed under another one with
// its offset, scale, mirror flags and rotation, or the drawing's own place
// in the list (isThis_).
struct FileReference
{
    // A reference record.
    FileReference(const QString &file, const QPointF &offset, double scale, bool flipX,
                  bool flipY, double angle);
    // A record with the default placement.
    FileReference(const QString &file, bool isThis);

    bool isThis_ = false;
    // The referenced drawing as stored; for the drawing's own record the
    // drawing path given to the reader.
    QString file_;
    double scale_ = 1.0;
    QPointF offset_;
    // Written "flipx-num": the flag that negates y (GFile::mirrorY_).
    bool flipX_ = false;
    // Written "flipy-num": the flag that negates x (GFile::mirrorX_).
    bool flipY_ = false;
    // Degrees.
    double angle_ = 0.0;
};

// The reference list beside a drawing: the ".zrd" ending replaced by
// ".refs"; any other file (a picture, an image description, a drawing
// without that ending) gets ".refs" appended. So the list never lands on
// the drawing itself.
QString refsPath(const QString &drawingPath);

// The records of the drawing's reference list in file order; empty when the
// list does not exist or cannot be read.
QList<FileReference> readRefs(const QString &drawingPath);
// The records of a reference-list text (the reader behind readRefs).
QList<FileReference> parseRefs(const QString &text, const QString &drawingPath);

// The reference list of the open files in collection order: "this" for
// `active`, six placement lines for every other file.
QString referenceListText(const GFileCol &files, const GFile *active);

// Writes the list of the active file to refsPath of its path, replacing an
// old one. False with the reason in `error` when that fails; true and
// nothing written when no file is active.
bool writeActiveReferenceList(QString *error = nullptr);

} // namespace Orx
