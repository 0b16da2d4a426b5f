// What the launcher tests share: the start-up registrations on a fresh
// engine, and the idle command before and after each test.
#pragma once

#include "KcCmdEngine.h"
#include "OrxCmdQueue.h"
#include "OrxCmd_void.h"
#include "OrxStartup.h"

#include <gtest/gtest.h>

class LauncherFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KcCmdEngine::instance()->resetForTesting();
        Orx::CmdQueue::registerCommands();
        Orx::Startup::registerCommands();
        Orx::cmdQueue->push(new Orx::Cmd_void, false);
    }
    void TearDown() override
    {
        Orx::cmdQueue->push(new Orx::Cmd_void, false);
        KcCmdEngine::instance()->resetForTesting();
    }
};

// Whether the command is of kind C.
template <typename C>
bool isA(Orx::Cmd *cmd)
{
    return dynamic_cast<C *>(cmd) != nullptr;
}
