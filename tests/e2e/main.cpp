// Runs the end-to-end tests under the window manager the command line names:
// --window-manager=none (a bare X server) or --window-manager=openbox.
#include "options.h"
#include "runtime/fonts.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <iostream>
#include <string_view>
#include <vector>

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
    // QProcess wants an application object, and the digit reader draws text; the tests
    // themselves run no event loop and show no window.
    char platform[] = "-platform", offscreen[] = "offscreen";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.end(), {platform, offscreen});
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    QGuiApplication application(count, arguments.data());
    // The digit reader draws in the faces the program draws in.
    runtime::installFaceSubstitutions();
    return RUN_ALL_TESTS();
}
