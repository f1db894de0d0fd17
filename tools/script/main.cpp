// SPDX-License-Identifier: GPL-3.0-or-later
// yolkanto-script [FILE]: plays a scenario against the game without a window.
#include <QApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "command_line.h"
#include "descriptor_streams.h"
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
    "2 when the script itself is wrong, cannot be read, or the output cannot be written.\n"};

// A folder opens for reading like a file and then reads as empty: without this look, a
// folder given as the script would pass as a scenario with nothing to check.
bool isFolder(int descriptor) {
    struct stat info;
    return ::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode);
}

// Why the descriptor is not open, if it is not. A standard stream closed when the runner starts
// would be taken by the first file Qt opens, and read or written as the stream.
std::optional<std::string> notOpen(int descriptor) {
    if (::fcntl(descriptor, F_GETFD) >= 0) return std::nullopt;
    return std::strerror(errno);
}

// Runs the script read from `descriptor`, which messages call `name`. The output is the run's
// result: when it cannot be written whole, the run has failed whatever the script found.
int run(int descriptor, const std::string& name) {
    if (isFolder(descriptor)) {
        std::cerr << "yolkanto-script: " << name << " is a folder, not a scenario\n";
        return yolkanto::ScriptWrong;
    }
    yolkanto::DescriptorInput input(descriptor, name);
    yolkanto::DescriptorOutput output(STDOUT_FILENO);
    std::istream in(&input);
    std::ostream out(&output);
    int status = yolkanto::runScript(in, out, std::cerr, yolkanto::runningProgramFolder());
    out.flush();
    if (output.problem()) {
        std::cerr << "yolkanto-script: cannot write the standard output: " << *output.problem() << '\n';
        return yolkanto::ScriptWrong;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    auto line = yolkanto::readCommandLine(Runner, argc, argv);
    if (line.endWith) return yolkanto::answer(line);
    if (auto problem = notOpen(STDOUT_FILENO)) {
        std::cerr << "yolkanto-script: cannot write the standard output: " << *problem << '\n';
        return yolkanto::ScriptWrong;
    }
    if (auto problem = line.operand ? std::nullopt : notOpen(STDIN_FILENO)) {
        std::cerr << "yolkanto-script: cannot read the standard input: " << *problem << '\n';
        return yolkanto::ScriptWrong;
    }
    // Screenshots are painted off screen; no display is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The script's output is the game's; Qt's own chatter stays out of it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Qt sees no argument: the file's name is no option of Qt's, whatever it looks like.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    yolkanto::contrast::setHigh(line.given(HighContrast));
    if (!line.operand) return run(STDIN_FILENO, "the standard input");
    const std::string& path = *line.operand;
    int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        std::cerr << "yolkanto-script: cannot read " << path << ": " << std::strerror(errno) << '\n';
        return yolkanto::ScriptWrong;
    }
    int status = run(file, path);
    ::close(file);
    return status;
}
