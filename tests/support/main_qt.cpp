#include "platform/window.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder; one made here is removed again when the tests end.
    std::string runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        std::string dir = (std::filesystem::temp_directory_path() / "atolyn-test-runtime-XXXXXX").string();
        if (mkdtemp(dir.data())) {
            runtimeDir = dir;
            qputenv("XDG_RUNTIME_DIR", runtimeDir.c_str());
        }
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        plat::initialize(); // the C numeric locale, whatever the user's locale
        result = RUN_ALL_TESTS();
    }
    if (!runtimeDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(runtimeDir, ec);
    }
    return result;
}
