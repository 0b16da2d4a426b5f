/*
 * Hands the arguments to Startup::run and returns its exit code; argc lives in main's frame for
 * the whole run.
 */
#include "OrxStartup.h"

int main(int argc, char **argv)
{
    return Orx::Startup::run(argc, argv);
}
