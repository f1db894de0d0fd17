// SPDX-License-Identifier: GPL-3.0-or-later
// The game and the runner on their command line: --help and --version answer without opening a
// window or reading a script, and anything else they do not take gets the usage line.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Asked {
    const char* program;
    const char* arguments;  // quoted for the shell
    int status;
    const char* out;  // what the standard output begins with
    const char* err;
};

std::ostream& operator<<(std::ostream& out, const Asked& asked) {
    return out << asked.program << ' ' << asked.arguments;
}

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CommandLine : public ::testing::TestWithParam<Asked> {
protected:
    fs::path folder = fs::path(::testing::TempDir()) / ("yolkanto-command-line-" + std::to_string(getpid()));
    void SetUp() override {
        fs::create_directories(folder);
        // A scenario whose name looks like an option; it holds when it is read at all.
        std::ofstream(folder / "-story.ys") << "expect LabelCredit.Caption \"100\"\n";
    }
    void TearDown() override { fs::remove_all(folder); }
};

// A display that cannot be opened: a program that tried to open its window would say so and
// end with status 1.
TEST_P(CommandLine, EachArgumentGetsItsAnswer) {
    const Asked& asked = GetParam();
    auto out = folder / "out", err = folder / "err";
    auto command = "cd '" + folder.string() +
                   "' && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4093 " +
                   "timeout 60 '" BUILD_DIR "/" + asked.program + "' " + asked.arguments +
                   " < /dev/null > '" + out.string() + "' 2> '" + err.string() + "'";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), asked.status);
    EXPECT_EQ(slurp(out).substr(0, std::string(asked.out).size()), asked.out);
    EXPECT_EQ(slurp(err), asked.err);
}

constexpr const char* GameHelp = "Usage: yolkanto [OPTION]...\n";
constexpr const char* RunnerHelp = "Usage: yolkanto-script [OPTION]... [FILE]\n";
constexpr const char* GameVersion = "yolkanto (Yolkanto) 2.0.0\nCopyright (C) ";
constexpr const char* RunnerVersion = "yolkanto-script (Yolkanto) 2.0.0\nCopyright (C) ";
#define REFUSED(program, why) program ": " why "\nTry '" program " --help' for more information.\n"

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, CommandLine,
    ::testing::Values(
        Asked{"yolkanto", "--help", 0, GameHelp, ""}, Asked{"yolkanto", "--version", 0, GameVersion, ""},
        Asked{"yolkanto", "-v", 2, "", REFUSED("yolkanto", "invalid option -- 'v'")},
        Asked{"yolkanto", "--help=no", 2, "",
              REFUSED("yolkanto", "option '--help' doesn't allow an argument")},
        Asked{"yolkanto", "-platform offscreen", 2, "", REFUSED("yolkanto", "invalid option -- 'p'")},
        Asked{"yolkanto", "story.ys", 2, "", REFUSED("yolkanto", "extra operand 'story.ys'")},
        Asked{"yolkanto", "--no-sound --help", 0, GameHelp, ""},
        Asked{"yolkanto", "--no-sound=yes", 2, "",
              REFUSED("yolkanto", "option '--no-sound' doesn't allow an argument")},
        Asked{"yolkanto", "--colour", 2, "", REFUSED("yolkanto", "unrecognized option '--colour'")},
        Asked{"yolkanto", "--high-contrast --no-sound --help", 0, GameHelp, ""},
        Asked{"yolkanto", "--high-contrast=yes", 2, "",
              REFUSED("yolkanto", "option '--high-contrast' doesn't allow an argument")},
        Asked{"yolkanto-script", "--high-contrast -- -story.ys", 0, "", ""},
        Asked{"yolkanto-script", "--no-sound", 2, "",
              REFUSED("yolkanto-script", "unrecognized option '--no-sound'")},
        Asked{"yolkanto-script", "--help", 0, RunnerHelp, ""},
        Asked{"yolkanto-script", "--version", 0, RunnerVersion, ""},
        Asked{"yolkanto-script", "-v", 2, "", REFUSED("yolkanto-script", "invalid option -- 'v'")},
        Asked{"yolkanto-script", "-story.ys", 2, "", REFUSED("yolkanto-script", "invalid option -- 's'")},
        Asked{"yolkanto-script", "-- -story.ys", 0, "", ""},
        Asked{"yolkanto-script", "one.ys two.ys", 2, "",
              REFUSED("yolkanto-script", "extra operand 'two.ys'")}));

}  // namespace
