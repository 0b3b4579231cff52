// The entry point of every test program: points HOME and the XDG folders into the build tree
// before any test runs, so that nothing outside it is ever written.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("HOME", KESTROVA_TEST_HOME, 1);
    setenv("XDG_CONFIG_HOME", KESTROVA_TEST_HOME "/config", 1);
    setenv("XDG_DATA_HOME", KESTROVA_TEST_HOME "/data", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // gio, which the installer asks to mark a launcher trusted, keeps to local files: no mark
    // reaches the desktop's own metadata store.
    setenv("GIO_USE_VFS", "local", 1);
    setenv("KESTROVA_SOURCE_DIR", KESTROVA_SOURCE_DIR, 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
