// SPDX-License-Identifier: GPL-3.0-or-later
// yolkanto-script [FILE]: plays a scenario against the game without a window.
#include <QApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "platform/program_folder.h"
#include "script_runner.h"

namespace {

// A folder opens for reading like a file and then reads as empty: without this look, a
// folder given as the script would pass as a scenario with nothing to check.
bool isFolder(int descriptor) {
    struct stat info;
    return ::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFolder(const char* path) {
    struct stat info;
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int main(int argc, char** argv) {
    // Screenshots are painted off screen; no display is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The script's output is the game's; Qt's own chatter stays out of it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    auto folder = yolkanto::runningProgramFolder();
    if (argc > 2) {
        std::cerr << "usage: yolkanto-script [FILE]\n";
        return yolkanto::ScriptWrong;
    }
    if (argc == 2) {
        if (isFolder(argv[1])) {
            std::cerr << "yolkanto-script: " << argv[1] << " is a folder, not a scenario\n";
            return yolkanto::ScriptWrong;
        }
        std::ifstream file(argv[1]);
        if (!file) {
            std::cerr << "yolkanto-script: cannot read " << argv[1] << '\n';
            return yolkanto::ScriptWrong;
        }
        return yolkanto::runScript(file, std::cout, std::cerr, folder);
    }
    if (isFolder(STDIN_FILENO)) {
        std::cerr << "yolkanto-script: the standard input is a folder, not a scenario\n";
        return yolkanto::ScriptWrong;
    }
    return yolkanto::runScript(std::cin, std::cout, std::cerr, folder);
}
