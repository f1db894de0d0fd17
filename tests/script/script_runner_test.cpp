// SPDX-License-Identifier: GPL-3.0-or-later
// yolkanto-script as a person runs it: what it prints, its FAIL lines, errors and exit statuses.
#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Run {
    int status = -1;
    std::string out, err;
};

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of this test's own, so tests run side by side never share one.
fs::path scratch(const std::string& name) {
    auto test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return fs::path(::testing::TempDir()) /
           ("yolkanto-script-" + std::to_string(getpid()) + "-" + test + "-" + name);
}

std::string quoted(const std::string& word) {
    std::string q = "'";
    q += word;
    q += '\'';
    return q;
}

// Runs the runner with `arguments` (already quoted for the shell) and its standard input read
// from `in`. A run that would never end is stopped after a minute, with status 124.
Run runReading(const std::string& arguments, const fs::path& in) {
    auto out = scratch("stdout"), err = scratch("stderr");
    auto command = "timeout 60 " + quoted(BUILD_DIR "/yolkanto-script") + " " + arguments + " < " +
                   quoted(in.string()) + " > " + quoted(out.string()) + " 2> " + quoted(err.string());
    int status = std::system(command.c_str());
    Run run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = slurp(out);
    run.err = slurp(err);
    return run;
}

// Runs the runner with `arguments` (already quoted for the shell) and `input` on its standard input.
Run runWith(const std::string& arguments, const std::string& input) {
    auto in = scratch("stdin");
    std::ofstream(in, std::ios::binary) << input;
    return runReading(arguments, in);
}

Run runScript(const std::string& script) { return runWith("", script); }

Run runFile(const std::string& script) {
    auto file = scratch("story.ys");
    std::ofstream(file, std::ios::binary) << script;
    return runWith(quoted(file.string()), "");
}

TEST(ScriptRunner, PrintsEachKindOfValueInItsOwnForm) {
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
    EXPECT_EQ(run.err, "");
}

TEST(ScriptRunner, ListsTheMessageBoxesShownSinceTheLastTimeAndThenNoMore) {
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
    EXPECT_EQ(run.out, "messages = \"" + box + " || " + box + "\"\nmessages = \"\"\n");
}

TEST(ScriptRunner, KeepsTheLatestHundredMessageBoxesAndCountsTheEarlierOnes) {
    std::string script;
    for (int i = 0; i < 102; ++i) script += "answer no\nclick ImageNewGame\n";
    auto run = runScript(script + "print messages\nprint messages\n");
    EXPECT_EQ(run.status, 0) << run.err;
    auto first = run.out.substr(0, run.out.find('\n'));
    EXPECT_TRUE(first.starts_with("messages = \"(2 earlier) || Новая игра? | ")) << first;
    size_t boxes = 0;
    for (auto at = first.find(" || "); at != std::string::npos; at = first.find(" || ", at + 1)) ++boxes;
    EXPECT_EQ(boxes, 100u);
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
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "FAIL line 3: LabelCredit.Caption = \"100\", expected \"99\"\n"
              "FAIL line 5: Frame5.Visible = false, expected true\n"
              "FAIL line 6: Timer1.Interval = 125, expected 100\n"
              "LabelBet.Caption = \"5\"\n"
              "FAIL line 8: same(ImageC10, ImageC11) = false, expected true\n");
    EXPECT_EQ(run.err, "");
}

TEST(ScriptRunner, ATextNeverMatchesAnUnquotedValueNorOneWithOtherLetters) {
    auto run = runScript(
        "expect LabelCredit.Caption 100\n"
        "expect Label7.Caption \"КОЛЕЦ\"\n"
        "expect Label8.Caption \"$\"\n"
        "expect LabelBetPlus.Enabled \"true\"\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4) << run.out;
}

TEST(ScriptRunner, AMistakeInTheScriptStopsTheRunWithStatus2AndNamesTheLine) {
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
        {"screenshot /nonexistent/folder/shot.png", "screenshot"},
        {"screenshot", "missing"},
    };
    for (auto& m : mistakes) {
        auto run = runScript(std::string("print now\n\n") + m.line + "\nprint LabelBet.Caption\n");
        EXPECT_EQ(run.status, 2) << m.line;
        EXPECT_EQ(run.out, "now = 0\n") << m.line;
        EXPECT_EQ(run.err.rfind("line 3: ", 0), 0u) << m.line << " -> " << run.err;
        EXPECT_NE(run.err.find(m.says), std::string::npos) << m.line << " -> " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << m.line << " -> " << run.err;
    }
}

TEST(ScriptRunner, AFailureBeforeAMistakeStillEndsWithStatus2) {
    auto run = runScript("expect now 5\njump\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "FAIL line 1: now = 0, expected 5\n");
    EXPECT_EQ(run.err.rfind("line 2: ", 0), 0u) << run.err;
}

TEST(ScriptRunner, ReadsAFileOrItsStandardInputAlike) {
    std::string story =
        "\r\n"
        "# a story written on another system\r\n"
        "   \t\r\n"
        "click LabelBetPlus\r\n"
        "print LabelBet.Caption   # ten\r\n"
        "expect LabelBet.Caption \"10\"\r\n";
    auto fromFile = runFile(story), fromInput = runScript(story);
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, "LabelBet.Caption = \"10\"\n");
    EXPECT_EQ(fromInput.status, fromFile.status);
    EXPECT_EQ(fromInput.out, fromFile.out);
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
        for (auto& run : {runFile(c.story), runScript(c.story)}) {
            EXPECT_EQ(run.status, 2) << c.written;
            EXPECT_EQ(run.out, "LabelBet.Caption = \"10\"\n") << c.written;
            EXPECT_EQ(run.err, "line 4: unknown command \"jump\"\n") << c.written;
        }
    }
}

TEST(ScriptRunner, AByteOrderMarkCountsOnlyAtTheStart) {
    auto run = runScript("print now\n\xEF\xBB\xBFprint now\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("line 2: unknown command", 0), 0u) << run.err;
}

// Just short of the bound of a mebibyte a line, a long line is read like a short one.
TEST(ScriptRunner, LinesNearlyAMebibyteLongAreReadLikeAnyOther) {
    const std::string spaces(300'000, ' '), fourHundredKilobytes(400'000, ' ');
    auto run = runScript("expect same(" + spaces + "ImageC10," + spaces + "ImageC10" + fourHundredKilobytes +
                         ") true\n" + "expect LabelCredit.Caption" + spaces + "\"100\"" + spaces + "\n" +
                         "print now" + spaces + "\n");
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 300);
    EXPECT_EQ(run.out, "now = 0\n");
}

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
        EXPECT_LE(run.err.size(), 500u) << run.err.substr(0, 600);
        auto token = line.back() == 'x' ? latin : line.back() == '9' ? std::string(100'000, '9') : cyrillic;
        auto first200 = token.substr(0, token.size() == cyrillic.size() ? 400 : 200);
        EXPECT_NE(run.err.find("\"" + first200 + "...\""), std::string::npos) << run.err.substr(0, 600);
    }
}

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

TEST(ScriptRunner, AMissingFileOrTooManyArgumentsIsStatus2) {
    auto missing = runWith("/nonexistent/story.ys", "");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("/nonexistent/story.ys"), std::string::npos);
    auto twoFiles = runWith("a.ys b.ys", "");
    EXPECT_EQ(twoFiles.status, 2);
    EXPECT_NE(twoFiles.err.find("usage"), std::string::npos);
}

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

TEST(ScriptRunner, QueuedDigitsComeFirstAndThenTheGeneratorGoesOn) {
    auto run = runScript(
        "draw 3 1 4\n"
        "click ImageCommand1\n"
        "wait 1500\n"
        "print ImageNumber1.Picture\n"
        "print ImageNumber2.Picture\n"
        "print ImageNumber3.Picture\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "ImageNumber1.Picture = Image3\n"
              "ImageNumber2.Picture = Image1\n"
              "ImageNumber3.Picture = Image4\n");
}

TEST(ScriptRunner, AScreenshotIsTheWholeWindowPaintedAsAPng) {
    auto shot = scratch("shot.png"), quoted = scratch("shot two.png");
    fs::remove(shot);
    fs::remove(quoted);
    auto run = runScript("screenshot " + shot.string() + "\nscreenshot \"" + quoted.string() + "\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
    for (auto& file : {shot, quoted}) {
        QImage image;
        ASSERT_TRUE(image.load(QString::fromStdString(file.string()), "PNG")) << file;
        EXPECT_EQ(image.width(), 680);
        EXPECT_EQ(image.height(), 550);
        // Between the left colour block and the reels the window's own background shows.
        EXPECT_EQ(image.pixelColor(48, 200), QColor(0x80, 0x80, 0xFF)) << file;
    }
}

}  // namespace
