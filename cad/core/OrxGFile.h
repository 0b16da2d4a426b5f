#pragma once

#include "OrxAngle.h"
#include "OrxBox2.h"
#include "OrxItem.h"
#include "OrxLinkedList.h"
#include "OrxSmallBlocks.h"
#include "OrxStyleCol.h"
#include "OrxTextFile.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <iterator>
#include <memory>

namespace Orx {

class GFileImage;
class GFileImgDescr;
class GFileObjects;
class GLoadSave;
class ObjectDisplable;
class ObPointRel;

// The objects of a drawing file in file order. Read-only for everyone but
// the file; objects join through GFile::addObject and leave when deleted.
// Sequential get(i) (ascending or descending) is O(1) through a cached
// cursor; range-for is the usual walk. The objects link each other: a node
// of its own for each would cost more than the two links.
class GFileObjectList
{
public:
    using const_iterator = LinkedList<ObjectDisplable>::const_iterator;

    int count() const { return list_.count(); }
    bool isEmpty() const { return list_.isEmpty(); }
    // Object i, null outside the list.
    ObjectDisplable *get(int i) const;
    ObjectDisplable *first() const { return list_.first(); }
    ObjectDisplable *last() const { return list_.last(); }
    // O(1).
    bool contains(const ObjectDisplable *object) const;
    // -1 when absent; walks the list.
    int indexOf(const ObjectDisplable *object) const;

    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }

private:
    friend class GFile;

    void append(ObjectDisplable *object);
    void erase(ObjectDisplable *object);
    // Forgets every object; the returned first leads through the rest.
    ObjectDisplable *release();

    LinkedList<ObjectDisplable> list_;
};

// An open drawing file: its path, its objects in order, its placement in the
// drawing (mirror, scale, rotation, offset), its state and the symbol
// libraries its objects draw with. Owned by the open-file collection.
//
// Objects keep their points in file coordinates; toGlobal() places them in
// the drawing and toLocal() brings entered points back.
class GFile : public Item
{
public:
    // `source` (taken over) gives the file's text; null reads the path.
    explicit GFile(const QString &path, GLoadSave *source = nullptr);
    // Deletes every object still held; stops being the active file.
    ~GFile() override;
    GFile(const GFile &) = delete;
    GFile &operator=(const GFile &) = delete;

    virtual QString typeName() const;
    // The absolute folder of the file's path, "/", the name.
    virtual QString resolvePath(const QString &name) const;
    // Reads the objects (once: a loaded file is left alone).
    virtual void load() = 0;
    // Writes the objects to the path. On failure returns false with the
    // reason in `error` and keeps the change counter and the modified mark.
    // Refuses to write over a file that exists but was not (or could not
    // be) read, which would destroy it.
    virtual bool save(QString *error = nullptr) = 0;
    // Union of the objects' bounds; objects without a bound are skipped.
    virtual Box2 bound() const;
    // The file as that kind, or null.
    virtual GFileImage *asImage();
    virtual GFileImgDescr *asImgDescr();
    virtual GFileObjects *asObjects();

    // Fills the three symbol libraries from the style files under the
    // resource root.
    void loadSymbolStyles();

    // The drawing-file reader: see the format in OrxGFile.cpp.
    void readObjects(GLoadSave &source);
    // The writer: every object from firstSaved_ on as one record. Writes
    // through a QSaveFile: on failure the old file is untouched, false is
    // returned with the reason, and the counters stay.
    bool writeObjects(const QString &path, QString *error = nullptr);
    // The text the writer would write.
    QString drawingText() const;
    // One object's record as the writer writes it, UTF-8.
    QByteArray recordBytes(const ObjectDisplable *object) const;
    void appendRecord(QByteArray &out, const ObjectDisplable *object) const;

    // Makes the object a member: appended, indexed by gid, gid counter
    // raised past its gid, file marked modified. An object that belongs to
    // another file is an invariant violation. A free object (not in the
    // pool) never joins; false then. Adding a member again changes nothing.
    bool addObject(ObjectDisplable *object);
    // Increments the gid counter and returns it.
    int nextGid();
    // a + b clamped to the int range.
    static int addToGid(int a, int b);

    // The first member (file order) with that gid, or null.
    ObjectDisplable *findObject(int gid) const;

    // Deletes the objects (one update lock); the file stays open.
    void unload();
    void unloadIfLoaded();
    // Stops being active, unloads and deletes the file, which leaves the
    // open-file collection.
    void close();
    // Marks every object changed so that every scene shows it again.
    void refreshObjects();

    QString fileName() const;
    bool isActive() const;
    // How the last read ended; ReadStatus::NoPath before any.
    ReadStatus readStatus() const { return readStatus_; }

    // File coordinates to drawing coordinates: mirror y, mirror x, scale,
    // rotate, offset. toLocal undoes them in reverse order (a scale of 0 or
    // one that is not finite cannot be undone and is skipped).
    QPointF toGlobal(const QPointF &point) const;
    QPointF toLocal(const QPointF &point) const;

    const QString path_;
    GFileObjectList objects_;
    bool loaded_ = false;
    bool mirrorY_ = false;     // negates y ("flipx" of reference lists)
    bool mirrorX_ = false;     // negates x ("flipy")
    double scale_ = 1.0;
    Angle angle_;
    QPointF offset_;
    std::unique_ptr<GLoadSave> loadSave_;
    // Index of the first object that saving writes.
    quint8 firstSaved_ = 0;
    // Set by additions and object changes (selection too); cleared when the
    // file was read or written.
    bool modified_ = false;
    StyleCol symbols_;
    StyleCol symbolsBeg_;
    StyleCol symbolsEnd_;
    // The last object number given out.
    qint32 gidCounter_ = 0;
    // Edits since the last save; above 0 means unsaved changes.
    qint32 changeCounter_ = 0;

protected:
    // The checks of save(): false, with the reason, when writing to path_
    // would destroy a file that was not read.
    bool maySaveOver(QString *error) const;

private:
    friend class ObjectDisplable;
    friend class ObPointCol;
    friend class ObPointRel;

    bool removeObject(ObjectDisplable *object);
    void registerGlue(ObPointRel *point);
    void unregisterGlue(ObPointRel *point);
    // The glued points of members that refer to `gid`, in file order and
    // within an object in point order.
    QList<ObPointRel *> gluedTo(int gid) const;
    // After reading: each glued point's offset becomes its stored position
    // less its target vertex, so reloading keeps the geometry.
    void settleGlue();
    void forgetAllGlue();

    ReadStatus readStatus_ = ReadStatus::NoPath;
    // True while readObjects runs: glued points are not recalculated then.
    bool reading_ = false;
    quint64 nextSeq_ = 0;
    // Built by the first findObject and kept from then on: a drawing
    // without glued points never needs it.
    mutable QMultiHash<int, ObjectDisplable *> byGid_;
    mutable bool byGidBuilt_ = false;
    QMultiHash<int, ObPointRel *> glued_;
};

// Adds the styles of a style file, or of every "*.orx" file of a folder,
// to the library; a path that cannot be read adds nothing.
void loadStyles(const QString &path, StyleCol &library);

} // namespace Orx
