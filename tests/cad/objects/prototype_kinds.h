#pragma once

#include "OrxCadLine.h"
#include "OrxCadObject2_text.h"
#include "OrxCadObject_arc.h"
#include "OrxCadObject_area.h"
#include "OrxCadObject_box.h"
#include "OrxCadObject_dimm.h"
#include "OrxCadObject_image.h"
#include "OrxCadObject_linePro.h"
#include "OrxCadObject_papper.h"
#include "OrxCadObject_papperSpace.h"
#include "OrxCadObject_refBoxDevelop.h"
#include "OrxCadObject_refLine.h"
#include "OrxCadObject_symbol.h"
#include "OrxCadObject_text.h"
#include "OrxCadObject_textBox.h"
#include "OrxStoredFactory.h"
#include "OrxStoredObject.h"

#include <string>
#include <typeinfo>
#include <vector>

// The exact kind of each loader prototype, in the order the factory offers
// records to them.
inline std::vector<std::string> prototypeKinds()
{
    std::vector<std::string> kinds;
    for (const Orx::StoredObject *prototype : Orx::StoredFactory::instance().prototypes())
        kinds.push_back(typeid(*prototype).name());
    return kinds;
}

// What start-up registers, one prototype of every kind a drawing can save,
// so that each is read back. The two-point text comes after the text, which
// takes every record with a "text" of its own.
inline std::vector<std::string> startupPrototypeKinds()
{
    using namespace Orx;
    return {typeid(CadObject_linePro).name(), typeid(CadLine).name(),
            typeid(CadObject_symbol).name(),  typeid(CadObject_image).name(),
            typeid(CadObject_text).name(),    typeid(CadObject_dimm).name(),
            typeid(CadObject_refLine).name(), typeid(CadObject_area).name(),
            typeid(CadObject_papper).name(),  typeid(CadObject_box).name(),
            typeid(CadObject_textBox).name(), typeid(CadObject2_text).name(),
            typeid(CadObject_refBoxDevelop).name(), typeid(CadObject_papperSpace).name(),
            typeid(CadObject_arc).name()};
}
