// SPDX-License-Identifier: GPL-3.0-or-later
// yolkanto-script as a person runs it: what it prints, its FAIL lines, errors and exit statuses.
#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// What one run of the runner left behind: its exit status and everything it wrote to each stream.
// A status of -1 means it was never set.
struct Run {
    int status = -1;
    std::string out, err;
};

// Reads in binary mode, so CR bytes and bytes that are not UTF-8 reach the comparisons unchanged.
// A file that cannot be opened supplies no characters and gives an empty string.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of this test's own, so tests run side by side never share one.
fs::path scratch(const std::string& name) {
    // The test name and the process id together keep files apart, both across tests in one binary
    // and across test binaries sharing one TempDir.
    auto test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return fs::path(::testing::TempDir()) /
           ("yolkanto-script-" + std::to_string(getpid()) + "-" + test + "-" + name);
}

// Single quotes stop the shell from splitting or expanding the word. A word that itself holds a
// single quote would end the quoting early, so only words without one come through intact.
std::string quoted(const std::string& word) {
    std::string q = "'";
    q += word;
    q += '\'';
    return q;
}

// Runs the runner with `arguments` (already quoted for the shell) and its standard input read
// from `in`, after the shell commands `limits`. A run that would never end is stopped after a
// minute, with status 124.
Run runReading(const std::string& arguments, const fs::path& in, const std::string& limits = "") {
    // Each stream goes to its own scratch file, named for this test, so both can be read back once
    // the shell has returned.
    auto out = scratch("stdout"), err = scratch("stderr");
    // `limits` is pasted in front of timeout as it stands, so it must end in a separator, as
    // "ulimit -f 8; " or "NAME=value " does. An assignment placed there reaches timeout's
    // environment and, through it, the runner's.
    auto command = limits + "timeout 60 " + quoted(BUILD_DIR "/yolkanto-script") + " " + arguments + " < " +
                   quoted(in.string()) + " > " + quoted(out.string()) + " 2> " + quoted(err.string());
    // std::system returns a wait status, not an exit code, so it is decoded below.
    int status = std::system(command.c_str());
    Run run;
    // A death by signal is given as 128 plus the signal's number, as the shell reports it:
    // SIGKILL, 9, reads as 137. Timeout's own 124 arrives as an ordinary exit.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = slurp(out);
    run.err = slurp(err);
    return run;
}

// Runs the runner with `arguments` (already quoted for the shell) and `input` on its standard input.
Run runWith(const std::string& arguments, const std::string& input, const std::string& limits = "") {
    // The input goes into a file rather than a pipe, so the runner reads a regular file on its
    // standard input.
    auto in = scratch("stdin");
    // The temporary stream is closed at the end of this statement, so the whole input is on disk
    // before the runner starts.
    std::ofstream(in, std::ios::binary) << input;
    return runReading(arguments, in, limits);
}

// The script comes on the standard input, with no arguments given.
Run runScript(const std::string& script, const std::string& limits = "") {
    return runWith("", script, limits);
}

// A folder of this test's own, empty at first and removed at the end.
struct ScratchFolder {
    fs::path path;
    // Whatever an interrupted earlier run left under the same name is removed first, so names()
    // sees only this run's files.
    explicit ScratchFolder(const std::string& name) : path(scratch(name)) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // Runs even when an ASSERT returns from the test early, so the folder never outlives the test.
    ~ScratchFolder() { fs::remove_all(path); }
    // Gives bare file names in a sorted set, so a comparison ignores the order in which the
    // directory lists them.
    std::set<std::string> names() const {
        std::set<std::string> names;
        for (auto& entry : fs::directory_iterator(path)) names.insert(entry.path().filename().string());
        return names;
    }
};

// The script's path is the one argument and the standard input is empty, so the runner passes only
// by reading the named file.
Run runFile(const std::string& script) {
    auto file = scratch("story.ys");
    std::ofstream(file, std::ios::binary) << script;
    return runWith(quoted(file.string()), "");
}

// Each value is printed with its name: texts quoted and escaped, booleans bare, colours as #RRGGBB
// or as system:N, pictures by their name, and the timer list by name.
TEST(ScriptRunner, PrintsEachKindOfValueInItsOwnForm) {
    // The C++ literal on the type line gives the script the text "a \"b\" \\c", which types a "b"
    // \c. The print then escapes it again, so the script's own form comes back.
    auto run = runScript(
        "print LabelCredit.Caption\n"
        "print Label8.Caption\n"
        "type TextPassword \"a \\\"b\\\" \\\\c\"\n"
        "print TextPassword.Text\n"
        "print Frame5.Visible\n"
        "print LabelBetPlus.Enabled\n"
        "print Form1.BackColor\n"
        "print OptionTheme4.BackColor\n"
        "print Line24.BorderColor\n"
        "print Timer1.Interval\n"
        "print ImageCommand1.Picture\n"
        "print same(ImageC10,ImageC10)\n"
        "print same(ImageC10, ImageC11)\n"
        "print Label16(1).Caption\n"
        "print timers\n"
        "print now\n"
        "print messages\n"
        "wait 250\n"
        "print now\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // Label8's leading spaces stay inside the quotes. `now` starts at 0 and moves only with wait,
    // here to 250.
    EXPECT_EQ(run.out,
              "LabelCredit.Caption = \"100\"\n"
              "Label8.Caption = \"    $\"\n"
              "TextPassword.Text = \"a \\\"b\\\" \\\\c\"\n"
              "Frame5.Visible = false\n"
              "LabelBetPlus.Enabled = true\n"
              "Form1.BackColor = #8080FF\n"
              "OptionTheme4.BackColor = system:13\n"
              "Line24.BorderColor = #FFFFFF\n"
              "Timer1.Interval = 125\n"
              "ImageCommand1.Picture = ImageCommand1\n"
              "same(ImageC10,ImageC10) = true\n"
              "same(ImageC10, ImageC11) = false\n"
              "Label16(1).Caption = \"?\"\n"
              "timers = Timer5 Timer6 Timer8 Timer9\n"
              "now = 0\n"
              "messages = \"\"\n"
              "now = 250\n");
    // A clean run writes nothing to the standard error.
    EXPECT_EQ(run.err, "");
}

TEST(ScriptRunner, ListsTheMessageBoxesShownSinceTheLastTimeAndThenNoMore) {
    // Each answer is queued before the click that shows a box. Two clicks show two boxes, which
    // one print lists joined by " || ".
    auto run = runScript(
        "answer no\n"
        "answer no\n"
        "click ImageNewGame\n"
        "click ImageNewGame\n"
        "print messages\n"
        "print messages\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::string box =
        "Новая игра? | Вы действительно хотите начать новую игру? Ваш текущий результат будет потерян. "
        "Чтобы начать новую игру, нажмите ДА и опять нажмите НОВАЯ ИГРА, чтобы не сбрасывать текущую "
        "игру, нажмите НЕТ. | [Да] [Нет]";
    // A box is given as title | text | buttons. The second print shows an empty list, because
    // printing the boxes removes them from the list.
    EXPECT_EQ(run.out, "messages = \"" + box + " || " + box + "\"\nmessages = \"\"\n");
}

TEST(ScriptRunner, KeepsTheLatestHundredMessageBoxesAndCountsTheEarlierOnes) {
    std::string script;
    // This makes 102 boxes, two more than the hundred that are kept.
    for (int i = 0; i < 102; ++i) script += "answer no\nclick ImageNewGame\n";
    auto run = runScript(script + "print messages\nprint messages\n");
    EXPECT_EQ(run.status, 0) << run.err;
    auto first = run.out.substr(0, run.out.find('\n'));
    // The two oldest boxes are dropped and counted at the front of the list as "(2 earlier)".
    EXPECT_TRUE(first.starts_with("messages = \"(2 earlier) || Новая игра? | ")) << first;
    size_t boxes = 0;
    // One separator follows the count and 99 lie between the hundred kept boxes, which makes 100
    // in all.
    for (auto at = first.find(" || "); at != std::string::npos; at = first.find(" || ", at + 1)) ++boxes;
    EXPECT_EQ(boxes, 100u);
    // After being printed once, the list is empty.
    EXPECT_TRUE(run.out.ends_with("\nmessages = \"\"\n"));
}

TEST(ScriptRunner, AFailedExpectationIsReportedWithItsLineAndTheRunGoesOn) {
    auto run = runScript(
        "# two failures and one that holds\n"
        "expect LabelCredit.Caption \"100\"\n"
        "expect LabelCredit.Caption \"99\"\n"
        "\n"
        "expect Frame5.Visible true\n"
        "expect Timer1.Interval 100\n"
        "print LabelBet.Caption\n"
        "expect same(ImageC10, ImageC11) true\n");
    // Status 1 means that expectations failed but the whole script ran to its end.
    EXPECT_EQ(run.status, 1);
    // FAIL lines go to the standard output, in order among the prints.
    EXPECT_EQ(run.out,
              "FAIL line 3: LabelCredit.Caption = \"100\", expected \"99\"\n"
              "FAIL line 5: Frame5.Visible = false, expected true\n"
              "FAIL line 6: Timer1.Interval = 125, expected 100\n"
              "LabelBet.Caption = \"5\"\n"
              "FAIL line 8: same(ImageC10, ImageC11) = false, expected true\n");
    EXPECT_EQ(run.err, "");
}

// Each of the four expectations fails. The first compares an unquoted 100 with a text, the second
// a differing word, the third a text without its spaces, and the fourth a quoted "true" with a
// boolean.
TEST(ScriptRunner, ATextNeverMatchesAnUnquotedValueNorOneWithOtherLetters) {
    auto run = runScript(
        "expect LabelCredit.Caption 100\n"
        "expect Label7.Caption \"КОЛЕЦ\"\n"
        "expect Label8.Caption \"$\"\n"
        "expect LabelBetPlus.Enabled \"true\"\n");
    EXPECT_EQ(run.status, 1);
    // There are four lines, one FAIL for each expectation.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4) << run.out;
}

TEST(ScriptRunner, AMistakeInTheScriptStopsTheRunWithStatus2AndNamesTheLine) {
    // Each mistake is paired with a piece that its message must contain, not with the whole
    // message.
    const struct {
        const char* line;
        const char* says;
    } mistakes[] = {
        {"jump 5", "unknown command"},
        {"click LabelCredits", "LabelCredits"},
        {"print Label16.Caption", "Label16"},
        {"print LabelCredit.Colour", "Colour"},
        {"print Label1.Interval", "Interval"},
        {"print Timer1.Caption", "Caption"},
        {"print", "print"},
        {"print same(ImageC10)", "same"},
        {"print same(LabelCredit,ImageC10)", "LabelCredit"},
        {"type TextPassword \"abc", "not terminated"},
        {"type TextPassword \"a\\n\"", "backslash"},
        {"type TextPassword abc", "double quotes"},
        {"type LabelCredit \"x\"", "text box"},
        {"click Timer1", "timer"},
        {"click", "missing"},
        {"click ImageNewGame", "answer"},
        {"wait", "missing"},
        {"wait -1", "-1"},
        {"wait 1e3", "1e3"},
        {"wait 2.5", "2.5"},
        {"wait 99999999999999999999999", "99999999999999999999999"},
        {"wait 10 20", "20"},
        {"clickat 5", "missing"},
        {"clickat 5 x", "x"},
        {"draw", "digit"},
        {"draw 12", "12"},
        {"answer maybe", "answer"},
        {"seed -3", "-3"},
        {"expect LabelCredit.Caption", "value"},
        {"expect LabelCredit.Caption \"100\" \"100\"", "100"},
        {"expect LabelCredit.Caption \"100", "not terminated"},
        {"screenshot /nonexistent/folder/shot.png", "cannot write the screenshot"},
        {"screenshot", "missing"},
        {"wait 1e9", "wait MS: MS must be a whole number from 0 to 1000000000 in digits, not \"1e9\""},
        {"wait 1000000001", "1000000001"},
        {"clickat 5", "clickat X Y: Y is missing"},
        {"seed 4611686018427387905", "from 0 to 4611686018427387904"},
        {"seed 18446744073709551617", "18446744073709551617"},
        {"expect now 0 0", "unexpected \"0\" at the end of the line"},
        {"expect LabelCredit.Caption 100 100", "unexpected \"100\""},
        {"key \xd0", "unknown key"},
        {"key \xb6", "unknown key"},
        {"key \xd0\xb6\xd0", "unknown key"},
        {"key \xc0\x80", "unknown key"},
        {"key \xed\xa0\x80", "unknown key"},
        {"key ab", "unknown key"},
    };
    for (auto& m : mistakes) {
        auto run = runScript(std::string("print now\n\n") + m.line + "\nprint LabelBet.Caption\n");
        EXPECT_EQ(run.status, 2) << m.line;
        EXPECT_EQ(run.out, "now = 0\n") << m.line;
        EXPECT_EQ(run.err.rfind("line 3: ", 0), 0u) << m.line << " -> " << run.err;
        EXPECT_NE(run.err.find(m.says), std::string::npos) << m.line << " -> " << run.err;
        // The mistake is named in exactly one line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << m.line << " -> " << run.err;
    }
}

// A message shows what a terminal would hide or act on, and an unquoted text gets a hint.
TEST(ScriptRunner, MessagesShowHiddenBytesAndTellHowATextIsWritten) {
    using namespace std::string_literals;
    // A NUL, a byte order mark past the start and an escape character are each shown as an escape,
    // never passed raw to a terminal.
    const struct {
        std::string script;
        int status;
        std::string out, err;
    } cases[] = {
        {"print now\0x\n"s, 2, "", "line 1: \"now\\x00x\" is not something to print\n"},
        {"print now\n\xEF\xBB\xBFprint now\n", 2, "now = 0\n", "line 2: unknown command \"\\uFEFFprint\"\n"},
        {"expect TextPassword.Text \"\x1b[2J\"\n", 1,
         "FAIL line 1: TextPassword.Text = \"Для пароля\", expected \"\\x1B[2J\"\n", ""},
        {"expect LabelCredit.Caption 100\n", 1,
         "FAIL line 1: LabelCredit.Caption = \"100\", expected 100 (a text is written in double quotes)\n",
         ""},
    };
    // Each case is checked on all three: status, output and error.
    for (auto& c : cases) {
        auto run = runScript(c.script);
        EXPECT_EQ(run.status, c.status) << c.script;
        EXPECT_EQ(run.out, c.out) << c.script;
        EXPECT_EQ(run.err, c.err) << c.script;
    }
}

// A FAIL printed earlier does not keep the status at 1: the later mistake makes it 2, and the FAIL
// line stays in the output.
TEST(ScriptRunner, AFailureBeforeAMistakeStillEndsWithStatus2) {
    auto run = runScript("expect now 5\njump\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "FAIL line 1: now = 0, expected 5\n");
    EXPECT_EQ(run.err.rfind("line 2: ", 0), 0u) << run.err;
}

// CR LF ends, a blank line, a line of spaces and a tab, and a comment after a command are all
// taken in the same way from a file and from the standard input.
TEST(ScriptRunner, ReadsAFileOrItsStandardInputAlike) {
    std::string story =
        "\r\n"
        "# a story written on another system\r\n"
        "   \t\r\n"
        "click LabelBetPlus\r\n"
        "print LabelBet.Caption   # ten\r\n"
        "expect LabelBet.Caption \"10\"\r\n";
    // Both runs are made before any comparison.
    auto fromFile = runFile(story), fromInput = runScript(story);
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, "LabelBet.Caption = \"10\"\n");
    EXPECT_EQ(fromInput.status, fromFile.status);
    EXPECT_EQ(fromInput.out, fromFile.out);
    // An empty script, and a lone comment with no line end, both succeed with status 0.
    EXPECT_EQ(runScript("").status, 0);
    EXPECT_EQ(runScript("# nothing but a comment").status, 0);
}

TEST(ScriptRunner, TakesAByteOrderMarkAndLinesEndedByLfCrLfOrCrAlone) {
    const struct {
        const char* written;
        std::string story;
    } cases[] = {
        {"LF", "click LabelBetPlus\nprint LabelBet.Caption\n\njump\n"},
        {"CR LF",
         "\xEF\xBB\xBF"
         "click LabelBetPlus\r\nprint LabelBet.Caption\r\n\r\njump\r\n"},
        {"CR",
         "\xEF\xBB\xBF"
         "click LabelBetPlus\rprint LabelBet.Caption\r\rjump\r"},
        {"all three",
         "\xEF\xBB\xBF"
         "click LabelBetPlus\rprint LabelBet.Caption\r\n\njump"},
    };
    for (auto& c : cases) {
        // The file run and the input run are both made before the inner loop begins.
        for (auto& run : {runFile(c.story), runScript(c.story)}) {
            EXPECT_EQ(run.status, 2) << c.written;
            EXPECT_EQ(run.out, "LabelBet.Caption = \"10\"\n") << c.written;
            EXPECT_EQ(run.err, "line 4: unknown command \"jump\"\n") << c.written;
        }
    }
}

// Past the start, the mark is part of the word, and so the word is an unknown command.
TEST(ScriptRunner, AByteOrderMarkCountsOnlyAtTheStart) {
    auto run = runScript("print now\n\xEF\xBB\xBFprint now\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("line 2: unknown command", 0), 0u) << run.err;
}

// The limit is 1 << 20, that is 1048576 bytes, counted without the line end.
TEST(ScriptRunner, LinesUpToAMebibyteAreReadLikeAnyOtherAndALongerOneIsRefusedByItsNumber) {
    constexpr size_t Longest = 1 << 20;
    // Pads the line with spaces to exactly `bytes`; `bytes` must not be less than the line's
    // length.
    auto padded = [](const std::string& line, size_t bytes) {
        return line + std::string(bytes - line.size(), ' ');
    };
    const std::string blanks(300'000, ' ');
    // The line is padded to Longest - 6, so the six bytes of ") true" bring it to exactly Longest.
    // The 300000 blanks around the arguments show that spaces inside same(...) are skipped at any
    // length.
    auto same = padded("expect same(" + blanks + "ImageC10," + blanks + "ImageC10", Longest - 6) + ") true";
    auto longest = runScript("print now\n" + same + "\n" +
                             padded("expect LabelCredit.Caption \"100\"", Longest) + "\nprint now\n");
    EXPECT_EQ(longest.status, 0) << longest.err.substr(0, 300);
    EXPECT_EQ(longest.out, "now = 0\nnow = 0\n");
    for (auto& run : {runScript("print now\r\n" + padded("print now", Longest + 1) + "\r\nprint now\r\n"),
                      runScript("print now\n" + std::string(3 * Longest, 'x'))}) {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "now = 0\n");
        EXPECT_EQ(run.err, "line 2: the line is longer than 1048576 bytes\n");
    }
    // No line end ever comes, as from a device: the runner stops after a mebibyte.
    auto endless = runWith("/dev/zero", "");
    // /dev/zero is named as the script, and its NUL bytes never end a line.
    EXPECT_EQ(endless.status, 2);
    EXPECT_EQ(endless.err, "line 1: the line is longer than 1048576 bytes\n");
}

// Each line is 100000 bytes or more, yet the error quotes only the start of the bad token,
// followed by "...".
TEST(ScriptRunner, AnErrorQuotesAtMostTheFirst200CharactersOfAToken) {
    const std::string latin(100'000, 'x');
    std::string cyrillic;
    for (int i = 0; i < 100'000; ++i) cyrillic += "ж";
    const std::string lines[] = {
        latin,
        "click " + latin,
        "print Label1." + latin,
        "print " + latin,
        "wait " + std::string(100'000, '9'),
        "draw 1 " + latin,
        "click LabelCredit " + latin,
        "key " + latin,
        "print LabelCredit." + cyrillic,
    };
    for (auto& line : lines) {
        auto run = runScript(line + "\n");
        EXPECT_EQ(run.status, 2);
        // The whole message stays within 500 bytes, whatever the line's length.
        EXPECT_LE(run.err.size(), 500u) << run.err.substr(0, 600);
        // The token is picked by the line's last byte: x for the Latin token, 9 for the digits,
        // and any other for the Cyrillic one.
        auto token = line.back() == 'x' ? latin : line.back() == '9' ? std::string(100'000, '9') : cyrillic;
        // Each Cyrillic letter here takes two bytes in UTF-8, so its first 200 characters are 400
        // bytes. The limit counts characters, not bytes.
        auto first200 = token.substr(0, token.size() == cyrillic.size() ? 400 : 200);
        // The quoted part must be the first 200 characters followed directly by "..." inside the
        // quotes.
        EXPECT_NE(run.err.find("\"" + first200 + "...\""), std::string::npos) << run.err.substr(0, 600);
    }
}

// The folder is tried as the named script and, through the shell's "<", as the standard input.
// Either way the run is refused in one line that mentions a folder.
TEST(ScriptRunner, AFolderIsNoScriptWhetherNamedOrOnItsStandardInput) {
    auto folder = scratch("folder");
    fs::create_directories(folder);
    for (auto& run : {runWith(quoted(folder.string()), ""), runReading("", folder)}) {
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("folder"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    fs::remove(folder);
}

// The run's output is its result, and the script all of its input: an output that cannot be written
// whole, or an input that fails to read, ends the run with status 2 and the reason.
TEST(ScriptRunner, AnOutputThatCannotBeWrittenOrAnInputThatCannotBeReadIsNamedWithItsReason) {
    // Each print line is 28 bytes, so 1000 of them make 28000 bytes. That is more than the 8 KiB
    // the full-disk case lets the output file grow to.
    auto story = scratch("story.ys");
    std::string lines;
    for (int i = 0; i < 1000; ++i) lines += "print LabelCredit.Caption\n";
    std::ofstream(story) << lines;
    // The expected reasons are the C library's own texts for these error numbers, so they match
    // whatever wording the runner gets from it.
    const std::string full = std::strerror(ENOSPC), tooLarge = std::strerror(EFBIG);
    const struct {
        const char* what;
        std::string arguments, redirections;  // for the shell
        std::string says;
    } cases[] = {
        {"to a full device", quoted(story.string()), "> /dev/full",
         "yolkanto-script: cannot write the standard output: " + full + "\n"},
        {"to a full disk", quoted(story.string()),
         "> /dev/null; trap '' XFSZ; ulimit -f 8; exec >" + quoted(scratch("out").string()),
         "yolkanto-script: cannot write the standard output: " + tooLarge + "\n"},
        {"help to a full device", "--help", "> /dev/full",
         "yolkanto-script: cannot write the answer: " + full + "\n"},
        {"version to a full device", "--version", "> /dev/full",
         "yolkanto-script: cannot write the answer: " + full + "\n"},
        {"to a closed output", quoted(story.string()), ">&-",
         "yolkanto-script: cannot write the standard output: " + std::string(std::strerror(EBADF)) + "\n"},
        {"from a closed input", "", "<&-",
         "yolkanto-script: cannot read the standard input: " + std::string(std::strerror(EBADF)) + "\n"},
        {"from memory that cannot be read", "/proc/self/mem", "",
         "yolkanto-script: cannot read /proc/self/mem: " + std::string(std::strerror(EIO)) + "\n"},
        {"from a file that cannot be opened", "/nonexistent/story.ys", "",
         "yolkanto-script: cannot read /nonexistent/story.ys: " + std::string(std::strerror(ENOENT)) + "\n"},
    };
    auto err = scratch("stderr");
    for (auto& c : cases) {
        // The redirections come last, so that the program's own take the place of the defaults.
        auto command = "exec < /dev/null 2> " + quoted(err.string()) + " " + c.redirections +
                       "; timeout 60 " + quoted(BUILD_DIR "/yolkanto-script") + " " + c.arguments;
        // An `exec` with only redirections applies them to the shell itself, so the runner
        // inherits them. With `trap '' XFSZ`, going past `ulimit -f` makes a write fail with EFBIG
        // instead of sending a signal that kills the process.
        int status = std::system(command.c_str());
        // A run ended by a signal has no exit status to compare, so the case stops here.
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.what;
        // The whole error output must be exactly the one named line.
        EXPECT_EQ(slurp(err), c.says) << c.what;
    }
}

// Neither of the two files needs to exist: the second operand is refused before either is read,
// and named in the message.
TEST(ScriptRunner, AMissingFileOrTooManyArgumentsIsStatus2) {
    auto missing = runWith("/nonexistent/story.ys", "");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("/nonexistent/story.ys"), std::string::npos);
    auto twoFiles = runWith("a.ys b.ys", "");
    EXPECT_EQ(twoFiles.status, 2);
    EXPECT_NE(twoFiles.err.find("extra operand 'b.ys'"), std::string::npos);
}

// The seed decides the reels, so two runs of one story print the same pictures. The last check
// shows that the reels did stop on pictures.
TEST(ScriptRunner, TheSameSeedPlaysTheSameReels) {
    std::string story =
        "seed 424242\n"
        "click ImageCommand1\n"
        "wait 1500\n"
        "print ImageNumber1.Picture\n"
        "print ImageNumber2.Picture\n"
        "print ImageNumber3.Picture\n"
        "print LabelGenerator.Caption\n";
    auto first = runScript(story), second = runScript(story);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find("ImageNumber1.Picture = Image"), std::string::npos) << first.out;
}

TEST(ScriptRunner, NumbersAreReadExactlyAndTakenUpToTheirBoundsOnly) {
    // A double holds 2^53 and 2^53 + 1 as one number; the generator takes them as two seeds.
    auto reels = [](const std::string& seed) {
        return runScript(
            "seed " + seed +
            "\nclick ImageCommand1\nwait 1500\n"
            "print ImageNumber1.Picture\nprint ImageNumber2.Picture\nprint ImageNumber3.Picture\n");
    };
    // 2^53 is 9007199254740992. These two seeds differ only in their last digit, and they must
    // give different reels.
    auto twoTo53 = reels("9007199254740992"), oneMore = reels("9007199254740993");
    EXPECT_EQ(twoTo53.status, 0) << twoTo53.err;
    EXPECT_EQ(oneMore.status, 0) << oneMore.err;
    EXPECT_NE(twoTo53.out, oneMore.out);
    // Every value here is at a bound or in an edge form, and all are accepted. The seed is
    // 4611686018427387904 (2^62), "+0" has a sign, the wait of 1000000000 ms is the largest
    // allowed, "0.000" is a zero, and clickat gets -1000000000 and 1000000000.
    auto bounds = runScript(
        "seed 4611686018427387904\nseed +0\nwait 1000000000\nwait 0.000\n"
        "clickat -1000000000 1000000000\nprint now\n");
    EXPECT_EQ(bounds.status, 0) << bounds.err;
    // Only the 1000000000 ms wait moves the clock, and the zero adds nothing.
    EXPECT_EQ(bounds.out, "now = 1000000000\n");
}

TEST(ScriptRunner, AKeyIsOneWholeCharacterOrANamedKey) {
    // The click selects the box's text, which the first key replaces.
    auto run = runScript("click TextPassword\nkey ж\nkey \"z\"\nkey Space\nprint TextPassword.Text\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // The click's selection is replaced by the first key, so only the three typed characters
    // remain.
    EXPECT_EQ(run.out, "TextPassword.Text = \"жz \"\n");
    // The two bytes of "ж" one at a time are no characters at all.
    auto bytes = runScript("click TextPassword\nkey \xd0\n");
    EXPECT_EQ(bytes.status, 2);
    EXPECT_EQ(bytes.err.rfind("line 2: unknown key", 0), 0u) << bytes.err;
}

TEST(ScriptRunner, AnswersThatNoMessageBoxTookFailTheRunAtItsEnd) {
    auto one = runScript("answer yes\nprint now\n");
    EXPECT_EQ(one.status, 1);
    // An unused answer is reported after the whole script has run, at the line where it was given.
    EXPECT_EQ(one.out, "now = 0\nFAIL line 1: answer yes was never asked for\n");
    auto some = runScript("answer yes\nclick ImageNewGame\nanswer no\nanswer yes\n");
    EXPECT_EQ(some.status, 1);
    // The click takes the first answer. The two left are reported at the line of the earlier one,
    // with a count of the rest.
    EXPECT_EQ(some.out, "FAIL line 3: answer no and 1 more were never asked for\n");
    EXPECT_EQ(some.err, "");
}

TEST(ScriptRunner, QueuedDigitsComeFirstAndThenTheGeneratorGoesOn) {
    auto run = runScript(
        "draw 3 1 4\n"
        "click ImageCommand1\n"
        "wait 1500\n"
        "print ImageNumber1.Picture\n"
        "print ImageNumber2.Picture\n"
        "print ImageNumber3.Picture\n");
    // The three queued digits come out on the reels in the order they were drawn.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "ImageNumber1.Picture = Image3\n"
              "ImageNumber2.Picture = Image1\n"
              "ImageNumber3.Picture = Image4\n");
}

TEST(ScriptRunner, AScreenshotIsTheWholeWindowPaintedAsAPng) {
    // The second name holds a space, so in the script it is written in double quotes.
    auto shot = scratch("shot.png"), quoted = scratch("shot two.png");
    fs::remove(shot);
    fs::remove(quoted);
    auto run = runScript("screenshot " + shot.string() + "\nscreenshot \"" + quoted.string() + "\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
    for (auto& file : {shot, quoted}) {
        QImage image;
        ASSERT_TRUE(image.load(QString::fromStdString(file.string()), "PNG")) << file;
        // The image is the whole window, 680 by 550 pixels.
        EXPECT_EQ(image.width(), 680);
        EXPECT_EQ(image.height(), 550);
        // Between the left colour block and the reels the window's own background shows.
        EXPECT_EQ(image.pixelColor(48, 200), QColor(0x80, 0x80, 0xFF)) << file;
    }
}

// A machine without the game's faces still draws its texts, in whatever fontconfig offers, and
// the player learns once for each face which one is missing and which package brings it.
TEST(ScriptRunner, AMissingFaceIsNamedOnceAndTheTextsAreStillDrawn) {
    // Fontconfig is pointed at a single folder that holds no fonts, so none of the game's faces
    // can be found.
    auto config = scratch("fonts.conf"), shot = scratch("no faces.png");
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << scratch("no fonts here").string()
                          << "</dir></fontconfig>\n";
    // The variable goes through `limits`, so it reaches the runner's environment.
    auto run = runWith("", "screenshot \"" + shot.string() + "\"\n",
                       "FONTCONFIG_FILE=" + quoted(config.string()) + " ");
    ASSERT_EQ(run.status, 0) << run.err;
    auto missing = [](const char* face, const char* standIn, const char* package) {
        return std::string("yolkanto: the font ") + face + " is not installed; its texts are drawn in " +
               standIn + " until " + package + " is installed whole\n";
    };
    // Four lines, each face named once, in this order, and nothing else on the standard error.
    EXPECT_EQ(run.err, missing("PT Sans Regular", "Liberation Sans", "fonts-paratype") +
                           missing("Liberation Sans Regular", "PT Sans", "fonts-liberation2") +
                           missing("Liberation Sans Bold", "PT Sans", "fonts-liberation2") +
                           missing("PT Sans Bold", "Liberation Sans", "fonts-paratype"));
    EXPECT_TRUE(fs::exists(shot));
}

TEST(ScriptRunner, AScreenshotKeepsTheBytesOfItsNameAndIsNamedAsThePngItIs) {
    ScratchFolder folder("names");
    const struct {
        std::string name;
        bool written;
    } names[] = {
        {"caf\xe9.png", true},       // Latin-1
        {"\xf0\xd2\xc9.png", true},  // KOI8-R
        {"ёлка.PNG", true},         {"shot.jpg", false}, {"shot", false}, {"shot.png.txt", false},
    };
    for (auto& n : names) {
        auto file = folder.path / n.name;
        auto run = runScript("screenshot \"" + file.string() + "\"\n");
        if (n.written) {
            EXPECT_EQ(run.status, 0) << n.name << ": " << run.err;
            // The file starts with the eight-byte PNG signature.
            EXPECT_TRUE(slurp(file).starts_with("\x89PNG\r\n\x1a\n")) << n.name;
        } else {
            EXPECT_EQ(run.status, 2) << n.name;
            // Any name that does not end in .png, in either case, is refused before anything is
            // written.
            EXPECT_NE(run.err.find("must end in .png"), std::string::npos) << run.err;
        }
    }
    // The accepted names are kept byte for byte, whether or not they are UTF-8, and refused names
    // leave no file.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"caf\xe9.png", "\xf0\xd2\xc9.png", "ёлка.PNG"}));
}

// A screenshot takes the place of a plain file with that file's mode, and refuses a link, which
// could lead anywhere; a run ended by a signal mid-screenshot leaves no temporary file behind.
TEST(ScriptRunner, AScreenshotReplacesAPlainFileWithItsModeRefusesALinkAndLeavesNothingBehind) {
    ScratchFolder folder("replaced");
    auto old = folder.path / "old.png", target = folder.path / "target.png", link = folder.path / "link.png";
    // Two earlier screenshots give a file to replace and a target for the link.
    for (auto& file : {old, target}) ASSERT_EQ(runScript("screenshot " + file.string() + "\n").status, 0);
    // The mode 0640 differs from what a new file gets, so keeping it can be checked.
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(target, link);
    const auto before = slurp(target);
    // The click changes the window, so this screenshot differs from the old file it replaces.
    EXPECT_EQ(runScript("click LabelBetPlus\nscreenshot " + old.string() + "\n").status, 0);
    EXPECT_EQ(fs::status(old).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The link is refused as it stands: the link stays in place and its target keeps its bytes.
    auto linked = runScript("click LabelBetPlus\nscreenshot " + link.string() + "\n");
    EXPECT_EQ(linked.status, 2);
    EXPECT_EQ(linked.err, "line 2: cannot write the screenshot \"" + link.string() +
                              "\": it is a symbolic link; name the file itself\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(slurp(target), before);

    std::string shots;
    // Each of the 400 screenshots replaces the same file, keeping the runner busy writing while
    // the signals arrive.
    for (int i = 0; i < 400; ++i) shots += "screenshot " + (folder.path / "shot.png").string() + "\n";
    auto story = scratch("shots.ys");
    std::ofstream(story) << shots;
    // Even runs get HUP and odd runs TERM, each sent after a wait that grows by 29 ms per run:
    // 0.300 s for run 0, 0.329 s for run 1, up to 0.967 s for run 23.
    for (int run = 0; run < 24; ++run) {
        const char* signal = run % 2 ? "TERM" : "HUP";
        auto command = quoted(BUILD_DIR "/yolkanto-script") + " " + quoted(story.string()) +
                       " > /dev/null 2>&1 & sleep 0." + std::to_string(300 + 29 * run) + "; kill -" + signal +
                       " $!; wait";
        // The status does not matter here; only the files left in the folder are checked.
        std::system(command.c_str());
    }
    // shot.png may have been written or not, but no temporary file is left beside it.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"old.png", "target.png", "link.png", "shot.png"}));
}

// As on a nearly full disk: the file may grow to 8 KiB only, and a screenshot needs more.
TEST(ScriptRunner, AScreenshotThatCannotBeWrittenWholeLeavesTheOldFileAndNothingElse) {
    ScratchFolder folder("full");
    auto old = folder.path / "old.png";
    ASSERT_EQ(runScript("screenshot " + old.string() + "\n").status, 0);
    const auto before = slurp(old);
    // Must end in a separator, as runReading pastes it before the runner's command.
    const std::string nearlyFull = "trap '' XFSZ; ulimit -f 8; ";
    const std::string reason = std::strerror(EFBIG);
    // Both cases fail: replacing an existing file and writing a new one.
    for (auto& file : {old, folder.path / "new.png"}) {
        auto run = runScript("click LabelBetPlus\nscreenshot " + file.string() + "\n", nearlyFull);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "line 2: cannot write the screenshot \"" + file.string() + "\": " + reason + "\n");
        // After each failure the folder holds only the old file, with nothing new and nothing
        // temporary.
        EXPECT_EQ(folder.names(), std::set<std::string>{"old.png"});
        EXPECT_EQ(slurp(old), before);
    }
}

}  // namespace
