#include <QCoreApplication>

#include <gtest/gtest.h>

// The panel snippets name icon files under the resource root, which is
// found from the executable's folder and needs the application object.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
