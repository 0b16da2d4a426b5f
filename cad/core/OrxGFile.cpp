#include "OrxGFile.h"

#include "KcLogger.h"
#include "OrxActiveFile.h"
#include "OrxAssert.h"
#include "OrxGLoadSave.h"
#include "OrxLineReader.h"
#include "OrxObjectDisplable.h"
#include "OrxObPointRel.h"
#include "OrxRootPath.h"
#include "OrxStoredAttrNUM.h"
#include "OrxStoredAttrSTR.h"
#include "OrxStoredFactory.h"
#include "OrxStoredItem.h"
#include "OrxUpdateLock.h"
#include "OrxVector2F.h"

#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

// The drawing-file format
//
// UTF-8 text, no byte-order mark, no header. One record per saved object,
// each attribute of the record on a line of its own, then an empty line:
//
//     type:            entity
//     entity:          symbol
//     size-num:        1000
//     point-num:       12.5 -3
//
// A line is the key, ": ", blanks up to column 19 (at least one), the
// value, LF. The key of a numeric attribute is its name plus "-num", and
// its value the numbers in the stored-number form separated by blanks; a
// text attribute's key is its bare name and its value the text itself,
// with any line break (and NUL, which would end the file for the reader)
// written as a blank and without leading blanks. A text attribute whose
// name ends in "-num" gets a "-str" suffix so it does not read back as
// numbers.
//
// Reading: a line with a colon adds an attribute to the current record (key
// before the first colon, value after the blanks that follow it); any other
// line ends the record when it has attributes. A key ending in "-num" is
// numeric with every "-num" removed; otherwise every "-str" is removed.
// Both LF and CR LF end a line.

namespace Orx {

namespace {

// A line break would end the record and start a line of its own; NUL
// would end the whole file for the reader. The reader skips the blanks
// after the colon, so a value is written without leading ones (a CR that
// became a blank among them too): what is written reads back as written.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0))
            c = QLatin1Char(' ');
    }
    int start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    text.remove(0, start);
    return text;
}

void appendRecordBytes(QByteArray &out, const StoredItem &item)
{
    for (int i = 0; i < item.count(); ++i) {
        const StoredAttr *attr = item.attr(i);
        QByteArray key = attr->name();
        for (int c = 0; c < key.size(); ++c) {
            if (key.at(c) == '\n' || key.at(c) == '\r' || key.at(c) == '\0')
                key[c] = ' ';
        }
        if (attr->getAsNUM())
            key += "-num";
        else if (key.endsWith("-num"))
            key += "-str";
        out += key;
        out += ": ";
        out.append(std::max(1, 16 - key.size()), ' ');
        out += (attr->getAsNUM() ? attr->valueText() : oneLine(attr->valueText())).toUtf8();
        out += '\n';
    }
    out += '\n';
}

// The name of an attribute from a key. A key beyond ASCII goes through the
// decoder, so that a broken sequence reads as it does in any other text.
QByteArray keyName(const TextSpan &key)
{
    for (int i = 0; i < key.size; ++i) {
        if (static_cast<unsigned char>(key.begin[i]) > 0x7f)
            return QString::fromUtf8(key.begin, key.size).toUtf8();
    }
    return QByteArray(key.begin, key.size);
}

StoredAttr *makeAttr(const TextSpan &rawKey, const TextSpan &value)
{
    if (rawKey.endsWith("-num", 4)) {
        QByteArray key = keyName(rawKey);
        key.replace("-num", "");
        return new StoredAttrNUM(key, value.begin, value.size);
    }
    QByteArray key = keyName(rawKey);
    key.replace("-str", "");
    return new StoredAttrSTR(key, QString::fromUtf8(value.begin, value.size));
}

// The next record of the text, or null at its end.
std::unique_ptr<StoredItem> nextRecord(LineReader &reader)
{
    auto current = std::make_unique<StoredItem>();
    TextSpan line;
    TextSpan key;
    TextSpan value;
    while (reader.next(line)) {
        if (!LineReader::split(line, key, value)) {
            if (current->count() > 0)
                return current;
            continue;
        }
        current->append(makeAttr(key, value));
    }
    if (current->count() > 0)
        return current;
    return nullptr;
}

// The largest "sys_GID" of the text, read as the records would read it;
// `floor` when none is larger.
int largestGid(LineReader &reader, int floor)
{
    TextSpan line;
    TextSpan key;
    TextSpan value;
    while (reader.next(line)) {
        if (!LineReader::split(line, key, value) || !key.startsWith("sys_GID", 7))
            continue;
        std::unique_ptr<StoredAttr> attr(makeAttr(key, value));
        if (attr->name() == "sys_GID" && attr->getAsNUM())
            floor = std::max(floor, attr->getAsNUM()->intValue(0));
    }
    return floor;
}

} // namespace

// ---------------------------------------------------------------------------

ObjectDisplable *GFileObjectList::get(int i) const
{
    return list_.get(i);
}

void GFileObjectList::append(ObjectDisplable *object)
{
    list_.append(object);
}

void GFileObjectList::erase(ObjectDisplable *object)
{
    list_.erase(object);
}

ObjectDisplable *GFileObjectList::release()
{
    return list_.release();
}

bool GFileObjectList::contains(const ObjectDisplable *object) const
{
    return object && object->isInFile() && object->parent_
        && &object->parent_->objects_ == this;
}

int GFileObjectList::indexOf(const ObjectDisplable *object) const
{
    if (!contains(object))
        return -1;
    int i = 0;
    for (const ObjectDisplable *o : *this) {
        if (o == object)
            return i;
        ++i;
    }
    return -1;
}

// ---------------------------------------------------------------------------

GFile::GFile(const QString &path, GLoadSave *source)
    : path_(path), loadSave_(source ? source : new GLoadSave(path))
{
    symbols_.addDefault();
    loadSymbolStyles();
}

GFile::~GFile()
{
    if (isActive()) {
        delete ActiveFile::current_;
        ActiveFile::current_ = nullptr;
    }
    if (!objects_.isEmpty())
        unload();
}

QString GFile::typeName() const
{
    return QStringLiteral("GENERIC");
}

QString GFile::resolvePath(const QString &name) const
{
    return QFileInfo(path_).absolutePath() + QLatin1Char('/') + name;
}

Box2 GFile::bound() const
{
    Box2 box;
    for (const ObjectDisplable *object : objects_)
        box.extend(object->bound());
    return box;
}

GFileImage *GFile::asImage()
{
    return nullptr;
}

GFileImgDescr *GFile::asImgDescr()
{
    return nullptr;
}

GFileObjects *GFile::asObjects()
{
    return nullptr;
}

void GFile::loadSymbolStyles()
{
    const QString root = rootPath();
    loadStyles(root + QLatin1String("/resource/styles/symbols.orx"), symbols_);
    loadStyles(root + QLatin1String("/resource/symbols"), symbols_);
    loadStyles(root + QLatin1String("/resource/styles/symbols_line_beg.orx"), symbolsBeg_);
    loadStyles(root + QLatin1String("/resource/styles/symbols_line_end.orx"), symbolsEnd_);
}

void GFile::readObjects(GLoadSave &source)
{
    if (loaded_)
        return;
    loaded_ = true;
    UpdateLock lock;

    // The gids first, so that objects without one get numbers no later
    // record uses; then each record becomes its object as soon as it is read.
    // The text is walked twice, from the source each time, rather than held.
    readStatus_ = ReadStatus::Unreadable;
    std::unique_ptr<QIODevice> device = source.open(readStatus_);
    if (device) {
        LineReader gids(device.get());
        gidCounter_ = largestGid(gids, gidCounter_);
        device.reset();
        if (gids.failed())
            readStatus_ = ReadStatus::Unreadable;
        else
            device = source.open(readStatus_);
    }
    if (readStatus_ == ReadStatus::Unreadable)
        kcLog(QStringLiteral("cannot read ") + KcLogger::escape(source.path())
              + QStringLiteral(": the drawing stays empty and will not be saved over it"));

    if (device) {
        reading_ = true;
        const StoredFactory &factory = StoredFactory::instance();
        LineReader reader(device.get());
        while (std::unique_ptr<StoredItem> record = nextRecord(reader))
            factory.create(record.get(), this);
        reading_ = false;
        // A device that fails half-way (the file gone bad under us) keeps
        // what was read, but the file is never saved over.
        if (reader.failed()) {
            readStatus_ = ReadStatus::Unreadable;
            kcLog(QStringLiteral("cannot read all of ") + KcLogger::escape(source.path())
                  + QStringLiteral(": what was read is shown, and the drawing will not be saved over it"));
        }
    }

    settleGlue();
    modified_ = false;
}

void GFile::appendRecord(QByteArray &out, const ObjectDisplable *object) const
{
    StoredItem item;
    object->save(&item, const_cast<GFile *>(this));
    appendRecordBytes(out, item);
}

QByteArray GFile::recordBytes(const ObjectDisplable *object) const
{
    QByteArray bytes;
    appendRecord(bytes, object);
    return bytes;
}

QString GFile::drawingText() const
{
    QByteArray bytes;
    int index = 0;
    for (const ObjectDisplable *object : objects_) {
        if (index++ >= firstSaved_)
            appendRecord(bytes, object);
    }
    return QString::fromUtf8(bytes);
}

bool GFile::writeObjects(const QString &path, QString *error)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Written in chunks, so a large drawing is never held whole as text.
    auto it = objects_.begin();
    int index = 0;
    for (; it != objects_.end() && index < firstSaved_; ++it)
        ++index;
    auto nextChunk = [&](QByteArray &chunk) {
        constexpr int chunkSize = 1 << 20;
        // One buffer for all pieces: growing a large one anew for each
        // piece makes the allocator sort through every small block freed
        // since, which in a large drawing costs more than the writing.
        if (chunk.capacity() < chunkSize + chunkSize / 4)
            chunk.reserve(chunkSize + chunkSize / 4);
        for (; it != objects_.end() && chunk.size() < chunkSize; ++it)
            appendRecord(chunk, *it);
        return !chunk.isEmpty();
    };
    if (!writeChunkedFile(absolute, nextChunk, error))
        return false;
    modified_ = false;
    changeCounter_ = 0;
    if (absolute == QFileInfo(path_).absoluteFilePath())
        readStatus_ = ReadStatus::Read;   // what is there now is ours
    return true;
}

bool GFile::maySaveOver(QString *error) const
{
    auto refuse = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("cannot save %1: %2").arg(path_, reason);
        return false;
    };
    if (readStatus_ == ReadStatus::Unreadable)
        return refuse(QStringLiteral("the file exists but could not be read"));
    if (!loaded_ && readStatus_ != ReadStatus::Read && QFileInfo::exists(path_))
        return refuse(QStringLiteral("the file exists and was not read"));
    return true;
}

bool GFile::addObject(ObjectDisplable *object)
{
    ORX_ASSERT((object->parent_ == nullptr) || (object->parent_ == this));
    if (!object->isInPool())
        return false;
    if (object->inFile_)
        return true;
    object->parent_ = this;
    objects_.append(object);
    object->inFile_ = true;
    object->fileSeq_ = ++nextSeq_;
    if (byGidBuilt_)
        byGid_.insert(object->gid_, object);
    for (int i = 0; i < object->points_.count(); ++i) {
        if (ObPointRel *rel = object->points_.at(i)->asRel())
            registerGlue(rel);
    }
    gidCounter_ = std::max(addToGid(gidCounter_, 1), addToGid(object->gid_, 1));
    modified_ = true;
    return true;
}

int GFile::nextGid()
{
    gidCounter_ = addToGid(gidCounter_, 1);
    return gidCounter_;
}

int GFile::addToGid(int a, int b)
{
    const qint64 sum = qint64(a) + qint64(b);
    return int(std::clamp<qint64>(sum, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

ObjectDisplable *GFile::findObject(int gid) const
{
    if (!byGidBuilt_) {
        byGid_.reserve(objects_.count());
        for (ObjectDisplable *object : objects_)
            byGid_.insert(object->gid_, object);
        byGidBuilt_ = true;
    }
    ObjectDisplable *first = nullptr;
    for (auto it = byGid_.constFind(gid); it != byGid_.cend() && it.key() == gid; ++it) {
        if (!first || it.value()->fileSeq_ < first->fileSeq_)
            first = it.value();
    }
    return first;
}

bool GFile::removeObject(ObjectDisplable *object)
{
    if (!object->inFile_ || object->parent_ != this)
        return false;
    for (int i = 0; i < object->points_.count(); ++i) {
        if (ObPointRel *rel = object->points_.at(i)->asRel())
            unregisterGlue(rel);
    }
    if (byGidBuilt_)
        byGid_.remove(object->gid_, object);
    objects_.erase(object);
    object->inFile_ = false;
    modified_ = true;
    return true;
}

void GFile::registerGlue(ObPointRel *point)
{
    if (point->indexedIn_ == this)
        return;
    if (point->indexedIn_)
        point->indexedIn_->unregisterGlue(point);
    glued_.insert(point->objectGid_, point);
    point->indexedIn_ = this;
}

void GFile::unregisterGlue(ObPointRel *point)
{
    if (point->indexedIn_ != this)
        return;
    glued_.remove(point->objectGid_, point);
    point->indexedIn_ = nullptr;
}

QList<ObPointRel *> GFile::gluedTo(int gid) const
{
    QList<ObPointRel *> result;
    for (auto it = glued_.constFind(gid); it != glued_.cend() && it.key() == gid; ++it)
        result.append(it.value());
    if (result.size() > 1) {
        std::sort(result.begin(), result.end(), [](const ObPointRel *a, const ObPointRel *b) {
            const ObjectDisplable *oa = a->ownerObject();
            const ObjectDisplable *ob = b->ownerObject();
            if (oa != ob)
                return oa->fileSeq_ < ob->fileSeq_;
            return oa->points_.indexOf(a) < oa->points_.indexOf(b);
        });
    }
    return result;
}

void GFile::settleGlue()
{
    int unresolved = 0;
    for (ObPointRel *point : qAsConst(glued_)) {
        const ObjectDisplable *target = findObject(point->objectGid_);
        if (!target || point->pointIndex_ < 0 || point->pointIndex_ >= target->points_.count()) {
            ++unresolved;
            continue;
        }
        point->offset_ = point->xy_ - target->points_.at(point->pointIndex_)->xy();
        point->box_ = target->bound();
    }
    if (unresolved > 0)
        kcLog(QStringLiteral("%1: %2 glued point(s) refer to a missing object or vertex "
                             "and stay where they are")
                  .arg(KcLogger::escape(path_)).arg(unresolved));
}

void GFile::forgetAllGlue()
{
    for (ObPointRel *point : qAsConst(glued_))
        point->indexedIn_ = nullptr;
    glued_.clear();
}

void GFile::unload()
{
    loaded_ = false;
    readStatus_ = ReadStatus::NoPath;
    UpdateLock lock;
    forgetAllGlue();
    byGid_.clear();
    byGidBuilt_ = false;
    ObjectDisplable *object = objects_.release();
    while (object) {
        ObjectDisplable *next = LinkedList<ObjectDisplable>::takeNext(object);
        object->inFile_ = false;
        object->parent_ = nullptr;
        delete object;
        object = next;
    }
}

void GFile::unloadIfLoaded()
{
    if (loaded_)
        unload();
}

void GFile::close()
{
    if (isActive()) {
        delete ActiveFile::current_;
        ActiveFile::current_ = nullptr;
    }
    unloadIfLoaded();
    delete this;
}

void GFile::refreshObjects()
{
    UpdateLock lock;
    for (ObjectDisplable *object : objects_)
        object->modifiedSet();
}

QString GFile::fileName() const
{
    return QFileInfo(path_).fileName();
}

bool GFile::isActive() const
{
    return ActiveFile::current_ && ActiveFile::current_->file_ == this;
}

QPointF GFile::toGlobal(const QPointF &point) const
{
    double x = point.x();
    double y = point.y();
    if (mirrorY_)
        y = -y;
    if (mirrorX_)
        x = -x;
    if (scale_ != 1.0) {
        x *= scale_;
        y *= scale_;
    }
    if (angle_.radians() != 0.0) {
        const Vector2F v = Vector2F(x, y).rotated(angle_);
        x = v.x();
        y = v.y();
    }
    return QPointF(x + offset_.x(), y + offset_.y());
}

QPointF GFile::toLocal(const QPointF &point) const
{
    double x = point.x() - offset_.x();
    double y = point.y() - offset_.y();
    if (angle_.radians() != 0.0) {
        const Vector2F v = Vector2F(x, y).rotated(Angle::fromRadians(-angle_.radians()));
        x = v.x();
        y = v.y();
    }
    if (scale_ != 1.0 && scale_ != 0.0 && std::isfinite(scale_)) {
        x /= scale_;
        y /= scale_;
    }
    if (mirrorX_)
        x = -x;
    if (mirrorY_)
        y = -y;
    return QPointF(x, y);
}

void loadStyles(const QString &path, StyleCol &library)
{
    library.loadPath(path);
}

} // namespace Orx
