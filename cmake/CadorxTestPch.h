// The test executables read GoogleTest's headers in every file as well.
#pragma once

#include "CadorxPch.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
