// SPDX-License-Identifier: GPL-3.0-or-later
// yolkanto-script [FILE]: plays a scenario against the game without a window.
#include <QApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "command_line.h"
#include "platform/program_folder.h"
#include "qt/high_contrast.h"
#include "script_runner.h"

namespace {

constexpr yolkanto::Switch HighContrast{"--high-contrast",
                                        "draw the screenshots in high contrast, as the game's option does"};
constexpr yolkanto::Switch Switches[] = {HighContrast};

constexpr yolkanto::Program Runner{
    "yolkanto-script", "FILE", Switches,
    "Plays a scenario of the Yolkanto game, read from FILE or else from the standard input, without a\n"
    "window: one command a line on the game's virtual clock (wait, click, type, key, answer, draw,\n"
    "seed, print, expect, screenshot). Exit status 0 when every expectation held, 1 when one failed,\n"
    "2 when the script itself is wrong.\n"};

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
    auto line = yolkanto::readCommandLine(Runner, argc, argv);
    if (line.endWith) return yolkanto::answer(line);
    // Screenshots are painted off screen; no display is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The script's output is the game's; Qt's own chatter stays out of it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Qt sees no argument: the file's name is no option of Qt's, whatever it looks like.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    yolkanto::contrast::setHigh(line.given(HighContrast));
    auto folder = yolkanto::runningProgramFolder();
    if (line.operand) {
        const char* path = line.operand->c_str();
        if (isFolder(path)) {
            std::cerr << "yolkanto-script: " << path << " is a folder, not a scenario\n";
            return yolkanto::ScriptWrong;
        }
        std::ifstream file(path);
        if (!file) {
            std::cerr << "yolkanto-script: cannot read " << path << '\n';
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
