#pragma once

namespace Orx {

// Appends one prototype of every loadable object kind to the object factory,
// in the order in which records are offered to them: line, line with end
// symbols, then the kinds that follow them. The prototypes have no file,
// never enter the object pool and live until exit. Calling it again adds
// nothing twice. It also installs the object-kind recognisers of the
// filters (registerObjectRecognizers).
void registerObjectPrototypes();

// Teaches the kind and colour filters of the core the object kinds of this
// layer.
void registerObjectRecognizers();

} // namespace Orx
