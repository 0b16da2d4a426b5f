#pragma once

namespace Orx {

class EasyViewCad;

// The start-up sequence of the program, step by step, so that tests can run
// the steps in-process. run() performs all of them in order.
class Startup
{
public:
    // The whole program: banner, registry, commands, object factory, command
    // queue, the application object ("ORXCAD"), the start-up scripts, the
    // poller, the late-refresh timer, the main window, the event loop.
    // Returns the loop's exit code. argc and argv go to the application
    // object unchanged (argc must outlive it, as Qt requires).
    static int run(int &argc, char **argv);

    // "##################################" and "cad exe started" on
    // standard output, each on its own flushed line.
    static void printBanner();
    // Every command group in its fixed order with its categories. Groups
    // already registered by static initialisation keep those entries.
    static void registerCommands();
    // One prototype of every loadable object kind in the object factory.
    static void fillObjectFactory();
    // The command queue becomes the current input queue, with the CAD
    // snapping engine.
    static void installCommandQueue();
    // The scripts "main" and then "macros" from ~/.orx/configs; missing
    // ones are skipped.
    static void runStartupScripts();
    // Makes the main window with its five tabs, selects the tab "dir",
    // sizes it to 900 by 500 and shows it.
    static EasyViewCad *createMainWindow();
};

} // namespace Orx
