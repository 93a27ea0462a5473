#include "platform/window.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        static std::string dir = "/tmp/atolyn-test-runtime-XXXXXX";
        if (mkdtemp(dir.data())) qputenv("XDG_RUNTIME_DIR", dir.c_str());
    }
    QApplication app(argc, argv);
    plat::initialize(); // the C numeric locale, whatever the user's locale
    return RUN_ALL_TESTS();
}
