// Runs the end-to-end tests under the window manager the command line names:
// --window-manager=none (a bare X server) or --window-manager=openbox.
#include "options.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <iostream>
#include <string_view>

namespace e2e {

namespace {
WindowManager chosen = WindowManager::None;
}

WindowManager windowManagerUnderTest() { return chosen; }

} // namespace e2e

int main(int argc, char **argv)
{
    constexpr std::string_view option = "--window-manager=";
    // Take our option out before gtest, which rejects what it does not know, sees the rest.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (!argument.starts_with(option)) {
            argv[kept++] = argv[i];
            continue;
        }
        const std::string_view name = argument.substr(option.size());
        if (name == "none") {
            e2e::chosen = e2e::WindowManager::None;
        } else if (name == "openbox") {
            e2e::chosen = e2e::WindowManager::Openbox;
        } else {
            std::cerr << "unknown window manager '" << name << "': use none or openbox\n";
            return 2;
        }
    }
    argc = kept;
    argv[argc] = nullptr;

    testing::InitGoogleTest(&argc, argv);
    // QProcess wants an application object; the tests themselves run no event loop.
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
