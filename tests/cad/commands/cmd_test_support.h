#pragma once

#include "command_stage.h"

#include "KcExecute.h"
#include "OrxActiveFile.h"
#include "OrxCmdQueue.h"
#include "OrxGFileCol.h"
#include "OrxGFileObjects.h"
#include "OrxObPoint.h"

#include <initializer_list>
#include <utility>

namespace cmdtest {

// A saved record as the drawing writer lays it out: "key: " padded to 18
// columns and the value, one line each, and the empty line that ends it.
inline QByteArray record(std::initializer_list<std::pair<QByteArray, QByteArray>> lines)
{
    return recordText(lines);
}

// One drawing file, open in the file collection and active. The command
// under test is pushed by the test.
class CommandTest : public CommandStage
{
protected:
    void openFiles() override
    {
        file_ = openFile(QStringLiteral("a.zrd"));
        Orx::ActiveFile::set(file_);
    }
    void closeFiles() override { Orx::GFileCol::instance().clear(); }

    // A new, loaded drawing in the temporary folder, owned by the file
    // collection.
    Orx::GFileObjects *openFile(const QString &name)
    {
        auto *file = new Orx::GFileObjects(path(name));
        Orx::GFileCol::instance().add(file);
        file->load();
        return file;
    }

    // A point as the shell delivers a click: the command line "xy".
    static void xy(double x, double y)
    {
        kcExecute(QStringLiteral("xy \"%1\" \"%2\" \"0\"").arg(x, 0, 'g', 17).arg(y, 0, 'g', 17));
    }
    // The saved record of the file's object i without its first line, the
    // object's number, which the pool hands out.
    QByteArray savedRecord(int i) const
    {
        const QByteArray bytes = file_->recordBytes(file_->objects_.get(i));
        if (!bytes.startsWith("sys_GID-num:"))
            return bytes;
        return bytes.mid(bytes.indexOf('\n') + 1);
    }
    // Closes the active drawing as the close command does.
    void closeActiveFile()
    {
        Orx::ActiveFile::set(nullptr);
        file_->close();
        file_ = nullptr;
    }

    Orx::GFileObjects *file_ = nullptr;   // owned by the file collection
};

} // namespace cmdtest
