#pragma once

#include "OrxGFile.h"

namespace Orx {

// The ordinary drawing file: a file of drawing objects.
class GFileObjects : public GFile
{
public:
    explicit GFileObjects(const QString &path, GLoadSave *source = nullptr);
    ~GFileObjects() override;

    QString typeName() const override;
    void load() override;
    bool save(QString *error = nullptr) override;
    GFileObjects *asObjects() override { return this; }
};

} // namespace Orx
