// The window program on a real X server (Xvfb), typed at through the server
// with xdotool and looked at with xwd, against the headless runner.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "e2e/child_process.h"
#include "e2e/silent_x_server.h"
#include "e2e/window_image.h"
#include "e2e/x_server.h"
#include "support/file_bytes.h"
#include "support/table_trace.h"

namespace untersetzung::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous, for a loaded machine; a passing run waits for none of them.
constexpr auto kWindowTimeout = 20s;
constexpr auto kSettleTimeout = 10s;
constexpr auto kToolTimeout = 10s;

// Processor time (user plus system, all threads) that process `pid` has used so far.
std::chrono::duration<double> CpuTimeOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The fields after the command name, which is in parentheses and may hold blanks.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long long user = 0, system = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14) user = std::stoll(field);
    if (number == 15) system = std::stoll(field);
  }
  return std::chrono::duration<double>(static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

// Walks the table, chooses, opens the tire screen, edits both diameters,
// leaves it and chooses anew, as a key script.
const std::vector<std::string> kSession = {
    "Down", "Down", "Right", "Up", "Enter",        // walk the table and choose
    "Left", "Enter",                               // "Anpassung Reifendurchmesser"
    "Enter", "6", "9", "Backspace", "5", "Enter",  // old diameter 65
    "Down", "Enter", "9", "0", "Enter",            // new diameter 90
    "Down", "Down", "Down", "Down", "Enter",        // " Exit"
    "Down", "Enter",                               // the table again, choose anew
};

struct EndingSignal {
  int number;
  const char* name;
};
const EndingSignal kEndingSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

// The X key for a token of the headless runner's key script.
std::string KeysymOf(const std::string& token) {
  static const std::map<std::string, std::string> named = {
      {"Enter", "Return"}, {"Esc", "Escape"}, {"Backspace", "BackSpace"}, {".", "period"}, {",", "comma"}};
  auto it = named.find(token);
  return it != named.end() ? it->second : token;
}

class WindowProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The program must find our server and no other display, and speak
    // German, as the headless runner does by default, whatever the locale.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    for (const char* locale : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(locale);
  }
  static void TearDownTestSuite() { servers_.clear(); }

  // The scale at which the program shows its screen: the server's screen
  // leaves room for that and not for more.
  virtual int Scale() const { return 2; }

  void SetUp() override {
    // A parameterised test's name ("...Key/x3") names one folder, not two.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = ScratchBase() / name;
    std::filesystem::create_directories(dir_);
    std::unique_ptr<XServer>& server = servers_[Scale()];
    if (!server) {
      try {
        server = std::make_unique<XServer>(XServer::Options{320 + 640 * Scale(), 240 + 480 * Scale()});
      } catch (const std::exception& e) {
        FAIL() << e.what();
      }
    }
    server_ = server.get();
    setenv("DISPLAY", server_->DisplayName().c_str(), 1);
  }

  void TearDown() override {
    program_.reset();
    if (HasFailure()) return;
    std::filesystem::remove_all(dir_);
    std::error_code not_empty;
    std::filesystem::remove(ScratchBase(), not_empty);
  }

  // This process's folder for the tests' files; what a failing test leaves there stays.
  static std::filesystem::path ScratchBase() {
    return std::filesystem::temp_directory_path() / ("untersetzung-e2e-" + std::to_string(getpid()));
  }

  // Starts the window program with `arguments`, through `wrapper` (a program
  // that runs the rest of its arguments in its own process) if given.
  void Launch(std::vector<std::string> wrapper = {}, const std::vector<std::string>& arguments = {}) {
    const std::string output = (dir_ / "window-output.txt").string();
    const std::string errors = (dir_ / "window-errors.txt").string();
    const int out_fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err_fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(out_fd, 0) << output;
    ASSERT_GE(err_fd, 0) << errors;
    ChildProcess::Options options;
    options.stdout_fd = out_fd;
    options.stderr_fd = err_fd;
    wrapper.push_back(UNT_WINDOW_BINARY);
    wrapper.insert(wrapper.end(), program_arguments_.begin(), program_arguments_.end());
    wrapper.insert(wrapper.end(), arguments.begin(), arguments.end());
    program_.reset();
    program_ = std::make_unique<ChildProcess>(wrapper, options);
    close(out_fd);
    close(err_fd);
  }

  // Starts the window program and waits until its window, which gets the
  // focus as a window manager would give it, shows the start screen.
  void Start(std::vector<std::string> wrapper = {}, const std::vector<std::string>& arguments = {}) {
    ASSERT_NO_FATAL_FAILURE(Launch(std::move(wrapper), arguments));
    // SDL may replace its first window by one that suits the renderer it
    // picks; the program's window is the one that shows the start screen.
    const IndexedImage start_screen = HeadlessScreen("");
    const auto deadline = Clock::now() + kWindowTimeout;
    std::string difference = "no window appeared";
    while (!program_->WaitFor(0ms)) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      const auto window = server_->WaitForWindowOf(program_->Pid(), std::max(left, 0ms));
      if (!window) break;
      if (*window != window_) {
        window_ = *window;
        server_->Focus(window_);
      }
      const ToolOutput dump = Xwd();
      if (dump.end.ExitedWith(0)) {
        difference = DifferenceFromScreen(ParseXwd(dump.out), start_screen);
        if (difference.empty()) return;
      }
      if (Clock::now() >= deadline) break;
      std::this_thread::sleep_for(10ms);
    }
    FAIL() << "the window program does not show its start screen: " << difference << "\nThe program wrote:\n"
           << ProgramOutput();
  }

  // What it wrote: standard output, then standard error.
  std::string ProgramOutput() const { return FileText("window-output.txt") + ProgramErrors(); }
  std::string ProgramErrors() const { return FileText("window-errors.txt"); }
  std::string FileText(const std::string& name) const {
    std::ifstream in(dir_ / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    const ToolOutput result = RunTool(args, kToolTimeout);
    ASSERT_TRUE(result.end.ExitedWith(0)) << "xdotool " << args[1] << ": " << result.end.Describe();
  }

  // Types one key of a key script on the keyboard.
  void Press(const std::string& token) {
    ASSERT_NO_FATAL_FAILURE(Xdotool({"key", KeysymOf(token)}));
    keys_ += (keys_.empty() ? "" : " ") + token;
  }

  // Clicks with the left button at the window's pixel (x, y).
  void ClickAtWindow(int x, int y) {
    ASSERT_NO_FATAL_FAILURE(
        Xdotool({"mousemove", "--window", std::to_string(window_), std::to_string(x), std::to_string(y), "click", "1"}));
  }

  // Clicks at screen position (x, y) of the picture at scale 2 that fills the
  // 1280 x 960 window, on the lower right of the 2 x 2 pixels that show it.
  void Click(int x, int y) {
    ASSERT_NO_FATAL_FAILURE(ClickAtWindow(2 * x + 1, 2 * y + 1));
    keys_ += (keys_.empty() ? "" : " ") + ("Click:" + std::to_string(x) + "," + std::to_string(y));
  }

  // Turns the mouse wheel one notch: button 4 away from the user, 5 towards.
  void Wheel(int button) {
    ASSERT_NO_FATAL_FAILURE(Xdotool({"click", std::to_string(button)}));
    keys_ += keys_.empty() ? "" : " ";
    keys_ += button == 4 ? "Up" : "Down";
  }

  ToolOutput Xwd() { return RunTool({"xwd", "-silent", "-id", std::to_string(window_)}, kToolTimeout); }

  RgbImage Screenshot() {
    const ToolOutput dump = Xwd();
    if (!dump.end.ExitedWith(0)) throw std::runtime_error("xwd: " + dump.end.Describe() + ": " + dump.err);
    return ParseXwd(dump.out);
  }

  // The screen the headless runner draws for `keys`, in the language the
  // window is expected to speak.
  IndexedImage HeadlessScreen(const std::string& keys) {
    const auto png = dir_ / "headless.png";
    std::vector<std::string> command = {UNT_HEADLESS_BINARY, "--lang", language_, "--keys", keys, "--png", png.string()};
    command.insert(command.end(), program_arguments_.begin(), program_arguments_.end());
    const ToolOutput run = RunTool(command, kToolTimeout);
    if (!run.end.ExitedWith(0)) throw std::runtime_error("headless runner: " + run.end.Describe());
    auto image = ReadIndexedPng(png.string());
    if (!image) throw std::runtime_error(image.Reason());
    return *image;
  }

  // Waits until the window shows what the headless runner draws for the keys
  // typed so far. There is no frame counter to read, so it looks again and
  // again; a key still on its way just means another look.
  void ExpectShowsHeadlessScreen() {
    const IndexedImage expected = HeadlessScreen(keys_);
    const auto deadline = Clock::now() + kSettleTimeout;
    std::string difference;
    RgbImage shown;
    do {
      if (program_->WaitFor(0ms)) break;
      shown = Screenshot();
      difference = DifferenceFromScreen(shown, expected);
      if (difference.empty()) return;
      std::this_thread::sleep_for(10ms);
    } while (Clock::now() < deadline);
    WritePpm(dir_ / "window.ppm", shown);
    FAIL() << "after the keys \"" << keys_ << "\" the window does not show what the headless runner draws: "
           << (difference.empty() ? "the program ended" : difference) << " (window picture in "
           << (dir_ / "window.ppm").string() << ")\nThe program wrote:\n"
           << ProgramOutput();
  }

  void ExpectEndsWithExitCode0() {
    const auto end = program_->WaitFor(kSettleTimeout);
    ASSERT_TRUE(end) << "the program did not end";
    EXPECT_TRUE(end->ExitedWith(0)) << end->Describe() << "; the program wrote:\n" << ProgramOutput();
  }

  // Its share of one processor over two seconds of waiting.
  double IdleCpuShare() {
    const auto cpu_before = CpuTimeOf(program_->Pid());
    const auto before = Clock::now();
    std::this_thread::sleep_for(2s);
    const auto cpu_after = CpuTimeOf(program_->Pid());
    const std::chrono::duration<double> elapsed = Clock::now() - before;
    return (cpu_after - cpu_before) / elapsed;
  }

  // Typed all at once with no pause between the keys, faster than pictures are shown.
  void TypeAtOnce(const std::vector<std::string>& tokens) {
    std::vector<std::string> args = {"key", "--delay", "0"};
    for (const std::string& token : tokens) {
      args.push_back(KeysymOf(token));
      keys_ += (keys_.empty() ? "" : " ") + token;
    }
    ASSERT_NO_FATAL_FAILURE(Xdotool(args));
  }

  void ExpectEndsKilledBy(const EndingSignal& signal) {
    kill(program_->Pid(), signal.number);
    const auto end = program_->WaitFor(1s);
    ASSERT_TRUE(end) << "still running one second after " << signal.name << "; the program wrote:\n"
                     << ProgramOutput();
    EXPECT_FALSE(end->exited) << end->Describe();
    EXPECT_EQ(end->code, signal.number) << end->Describe();
  }

  static std::map<int, std::unique_ptr<XServer>> servers_;  // by scale
  XServer* server_ = nullptr;
  std::filesystem::path dir_;
  std::unique_ptr<ChildProcess> program_;
  XWindowId window_ = 0;
  std::string keys_;  // typed so far, as a key script
  std::vector<std::string> program_arguments_;  // for both the window program and the headless runner
  std::string language_ = "de";                 // the --lang of the headless runner's pictures
};

std::map<int, std::unique_ptr<XServer>> WindowProgram::servers_;

class WindowProgramAtScale : public WindowProgram, public ::testing::WithParamInterface<int> {
 protected:
  int Scale() const override { return GetParam(); }
};

TEST_F(WindowProgram, OpensAtTwiceTheSizeCentredAndKeepsTheScaleWholeWhenResized) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const WindowFacts facts = server_->Facts(window_);
  EXPECT_EQ(facts.title, "untersetzung");
  EXPECT_EQ(facts.width, 1280);
  EXPECT_EQ(facts.height, 960);
  EXPECT_EQ(facts.x, (1600 - 1280) / 2);
  EXPECT_EQ(facts.y, (1200 - 960) / 2);
  EXPECT_EQ(facts.min_width, 640);
  EXPECT_EQ(facts.min_height, 480);
  EXPECT_FALSE(facts.has_max_size);
  EXPECT_EQ(facts.icon_width, 64);  // the program's own icon, for title bars and task switchers
  EXPECT_EQ(facts.icon_height, 64);

  // Whole factors only, the rest of the window black around the centred picture.
  const std::pair<int, int> sizes[] = {{1001, 701}, {1500, 1100}, {1600, 1200}, {640, 480}, {1600, 700}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    server_->Resize(window_, width, height);
    ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  }
}

// The window must show exactly the headless runner's screen after every key
// of a session, at each scale: a key redraws only what it changes.
TEST_P(WindowProgramAtScale, ShowsWhatTheHeadlessRunnerDrawsAfterEveryKey) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(server_->Facts(window_).width, 640 * Scale());
  for (const std::string& key : kSession) {
    ASSERT_NO_FATAL_FAILURE(Press(key));
    ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowProgramAtScale, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& scale) { return "x" + std::to_string(scale.param); });

// The locale in POSIX order, LANGUAGE before it (but not in the C locale)
// or --lang before both, chooses the window's language: each picture is the
// headless runner's in that language.
struct LanguageCase {
  std::vector<std::string> environment;
  std::vector<std::string> arguments;
  const char* language;
  const char* name;
};
const LanguageCase kLanguageCases[] = {
    {{"LANG=en_US.UTF-8"}, {}, "en", "LangEnglish"},
    {{"LANG=de_DE.UTF-8"}, {}, "de", "LangGerman"},
    {{"LANG=C"}, {}, "de", "LangC"},
    {{}, {}, "de", "NoLocale"},
    {{"LC_ALL=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, {}, "en", "LcAllFrenchOverLangGerman"},
    {{"LC_MESSAGES=en_GB.UTF-8", "LANG=de_DE.UTF-8"}, {}, "en", "LcMessagesEnglishOverLangGerman"},
    {{"LANG=en_US.UTF-8"}, {"--lang", "de"}, "de", "LangDeOverEnglish"},
    {{"LC_ALL=de_DE.UTF-8"}, {"--lang", "en"}, "en", "LangEnOverGerman"},
    {{"LANGUAGE=fr:de", "LC_ALL=en_US.UTF-8"}, {}, "de", "LanguageGermanOverLcAllEnglish"},
    {{"LANGUAGE=en", "LANG=C"}, {}, "de", "LanguageNotInTheCLocale"},
    {{"LANGUAGE=de", "LANG=en_US.UTF-8"}, {"--lang=en"}, "en", "LangEnOverLanguage"},
};

class WindowProgramInLanguage : public WindowProgram, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(WindowProgramInLanguage, ShowsTheHeadlessRunnersPicturesInItsLanguage) {
  const LanguageCase& c = GetParam();
  language_ = c.language;
  std::vector<std::string> wrapper = {"env"};
  wrapper.insert(wrapper.end(), c.environment.begin(), c.environment.end());
  ASSERT_NO_FATAL_FAILURE(Start(wrapper, c.arguments));  // on the start screen in that language
  for (const char* key : {"Enter", "Left", "Enter"}) {  // to the tire screen, whose title is centred
    ASSERT_NO_FATAL_FAILURE(Press(key));
    ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, WindowProgramInLanguage, ::testing::ValuesIn(kLanguageCases),
                         [](const ::testing::TestParamInfo<LanguageCase>& c) { return std::string(c.param.name); });

// Keys that come faster than pictures are shown are all taken, in order,
// before the next picture: the last one is the headless runner's.
TEST_F(WindowProgram, TakesABurstOf200KeysWhole) {
  ASSERT_NO_FATAL_FAILURE(Start());
  std::vector<std::string> burst;
  while (burst.size() < 200) burst.insert(burst.end(), kSession.begin(), kSession.end());
  burst.resize(200);
  ASSERT_NO_FATAL_FAILURE(TypeAtOnce(burst));
  ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
}

// At scale 2: clicks on cells, menu items and a number field, and the wheel,
// each picture as the headless runner draws it for the same clicks.
TEST_F(WindowProgram, ClicksAndTheWheelDoWhatTheyDoInTheHeadlessRunner) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(server_->Facts(window_).width, 1280);
  const std::function<void()> session[] = {
      [&] { Click(384, 354); },   // a cell five rows down
      [&] { Wheel(5); },          // the next smaller ratio
      [&] { Wheel(4); },          // and back
      [&] { Wheel(4); },
      [&] { Click(5, 5); },       // beside every box: nothing
      [&] { Click(384, 354); },   // the current cell: chosen
      [&] { Click(100, 104); },   // "Anpassung Reifendurchmesser"
      [&] { Click(100, 104); },   // opened
      [&] { Click(200, 154); },   // the old diameter's field
      [&] { Press("6"); },
      [&] { Click(0, 479); },     // beside the field: nothing
      [&] { Click(416, 159); },   // the field's corner: taken
      [&] { Click(200, 279); },   // " Exit"
      [&] { Click(200, 279); },   // the table again
  };
  for (const auto& step : session) {
    ASSERT_NO_FATAL_FAILURE(step());
    ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  }
}

// The extended mode: the tire screen's further rows edited by keys and
// clicks, a warning among them, each picture as the headless runner draws it
// with --extended.
TEST_F(WindowProgram, TheExtendedModeShowsWhatTheHeadlessRunnerDraws) {
  program_arguments_ = {"--extended"};
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::function<void()> session[] = {
      [&] { Press("Enter"); }, [&] { Press("Left"); }, [&] { Press("Enter"); },  // the tire screen
      [&] { Click(200, 279); },  // the motor's kV
      [&] { Click(200, 279); },
      [&] { Press("7"); }, [&] { Press("0"); }, [&] { Press("0"); }, [&] { Press("0"); }, [&] { Press("0"); },
      [&] { Press("Enter"); },  // beyond 65535: the warning
      [&] { Click(0, 0); },     // dismissed
      [&] { Press("4"); }, [&] { Press("0"); }, [&] { Press("0"); }, [&] { Press("0"); },
      [&] { Click(405, 277); },  // taken
      [&] { Press("Down"); }, [&] { Press("Down"); }, [&] { Press("Down"); }, [&] { Press("Enter"); },  // the target
      [&] { Press("2"); }, [&] { Press("5"); }, [&] { Press("."); }, [&] { Press("5"); }, [&] { Press("Enter"); },
      [&] { Click(200, 429); },  // " Exit"
      [&] { Click(200, 429); },  // the table again
  };
  for (const auto& step : session) {
    ASSERT_NO_FATAL_FAILURE(step());
    ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  }
}

// A setup kept in memory 3 of the window's setups file: after the program
// has ended and started again, loading memory 3 shows the picture of the keep.
TEST_F(WindowProgram, LoadsASetupKeptInAnEarlierRun) {
  program_arguments_ = {"--extended"};
  const std::string data = "XDG_DATA_HOME=" + (dir_ / "data").string();
  ASSERT_NO_FATAL_FAILURE(Start({"env", data}));
  const std::function<void()> keep[] = {
      [&] { Press("Down"); }, [&] { Press("Down"); }, [&] { Press("Enter"); },  // another cell
      [&] { Press("Right"); }, [&] { Press("Enter"); },                         // the setups screen
      [&] { Press("Down"); }, [&] { Press("Down"); }, [&] { Press("Enter"); },  // memory 3's offer
      [&] { Click(140, 403); },                                                 // "Hier behalten"
      [&] { Press("Esc"); },                                                    // the main screen
  };
  for (const auto& step : keep) {
    ASSERT_NO_FATAL_FAILURE(step());
    ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  }
  const IndexedImage kept = HeadlessScreen(keys_);
  ASSERT_NO_FATAL_FAILURE(Press("Enter"));
  ASSERT_NO_FATAL_FAILURE(Press("Esc"));
  ExpectEndsWithExitCode0();
  EXPECT_NE(FileText("data/untersetzung/setups.json").find("\"Memory\": 3"), std::string::npos);

  keys_.clear();
  ASSERT_NO_FATAL_FAILURE(Start({"env", data}));
  for (const char* key : {"Enter", "Right", "Enter", "Down", "Down", "Enter", "Enter"}) ASSERT_NO_FATAL_FAILURE(Press(key));
  std::string difference;
  for (const auto deadline = Clock::now() + kSettleTimeout; Clock::now() < deadline;) {
    difference = DifferenceFromScreen(Screenshot(), kept);
    if (difference.empty()) return;
    std::this_thread::sleep_for(10ms);
  }
  FAIL() << "memory 3 loaded does not show the picture of its keep: " << difference << "\nThe program wrote:\n"
         << ProgramOutput();
}

// Any car in the extended mode: a class chosen by click and key, a ratio typed
// into the table, the window's field by click; each picture as the headless
// runner draws it.
TEST_F(WindowProgram, AnyCarsSettingsShowWhatTheHeadlessRunnerDraws) {
  program_arguments_ = {"--extended"};
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::function<void()> session[] = {
      [&] { Press("Enter"); },
      [&] { Click(300, 79); },  // "Klasse"
      [&] { Click(300, 79); },  // opened
      [&] { Press("Down"); }, [&] { Press("Enter"); },  // 1/10 touring, and the table
      [&] { Press("4"); }, [&] { Press(","); }, [&] { Press("1"); }, [&] { Press("Enter"); },  // the cell nearest 4.1
      [&] { Press("Enter"); },
      [&] { Click(300, 54); },  // "Tabelle ab"
      [&] { Click(300, 54); },  // opened
      [&] { Click(200, 154); },  // the first pinion's field
      [&] { Press("4"); }, [&] { Press("0"); }, [&] { Press("Enter"); },
      [&] { Click(200, 204); },  // " Exit"
      [&] { Click(200, 204); },  // the table again
  };
  for (const auto& step : session) {
    ASSERT_NO_FATAL_FAILURE(step());
    ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  }
}

// The bottom right cell's box reaches the screen's corner: a press on the
// black border just beside it gives nothing, one on the corner's pixel walks there.
TEST_F(WindowProgram, APressOnTheBorderIsNoClick) {
  ASSERT_NO_FATAL_FAILURE(Start());
  server_->Resize(window_, 1500, 1100);  // the picture at scale 2 from (110, 70) to (1389, 1029)
  ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  for (const auto& [x, y] : {std::pair{1390, 1029}, {1389, 1030}, {1390, 1030}, {109, 69}}) {
    ASSERT_NO_FATAL_FAILURE(ClickAtWindow(x, y));
  }
  ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  ASSERT_NO_FATAL_FAILURE(ClickAtWindow(1389, 1029));
  keys_ = "Click:639,479";
  ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
}

// The grid the headless runner's trace draws for `keys`, as tab-separated
// text: the pinions across after an empty corner, a line per spur gear.
std::string HeadlessGridText(const std::filesystem::path& dir, const std::string& keys) {
  const auto trace_file = dir / "headless.trace";
  const ToolOutput run = RunTool({UNT_HEADLESS_BINARY, "--keys", keys, "--trace", trace_file.string()}, kToolTimeout);
  if (!run.end.ExitedWith(0)) throw std::runtime_error("headless runner: " + run.end.Describe());
  std::ifstream in(trace_file);
  std::vector<std::string> trace;
  for (std::string line; std::getline(in, line);) trace.push_back(line);
  const std::map<Gears, std::string> cells = ShownCells(trace);
  std::string grid;
  for (int pinion = 12; pinion <= 24; ++pinion) grid += "\t" + std::to_string(pinion);
  grid += "\n";
  for (int spur = 81; spur <= 91; ++spur) {
    grid += std::to_string(spur);
    for (int pinion = 12; pinion <= 24; ++pinion) grid += "\t" + cells.at({pinion, spur});
    grid += "\n";
  }
  return grid;
}

// Ctrl+C puts the table as it stands on the clipboard as the grid; Ctrl+S
// keeps the headless runner's picture for the keys so far, a second time in
// the same second under another name, and says where. Neither reaches the
// program: afterwards it shows what the runner draws for the other keys alone.
TEST_F(WindowProgram, CtrlCCopiesTheTableAndCtrlSKeepsThePicture) {
  const std::filesystem::path pictures = dir_ / "pictures";
  std::filesystem::create_directories(pictures);
  ASSERT_NO_FATAL_FAILURE(Start({"env", "XDG_PICTURES_DIR=" + pictures.string()}));
  // Choose, give the belt pulley 17 teeth, back to the table built anew.
  for (const char* key : {"Down", "Enter", "Up", "Up", "Enter", "1", "7", "Enter", "Down", "Down", "Enter"}) {
    ASSERT_NO_FATAL_FAILURE(Press(key));
  }
  ASSERT_NO_FATAL_FAILURE(Xdotool({"key", "ctrl+c"}));
  const std::string expected_grid = HeadlessGridText(dir_, keys_);
  ASSERT_NE(expected_grid, HeadlessGridText(dir_, ""));  // the belt pulley changed the table
  std::string copied;
  for (const auto deadline = Clock::now() + kSettleTimeout; Clock::now() < deadline;) {
    const ToolOutput paste = RunTool({"xclip", "-o", "-selection", "clipboard"}, kToolTimeout);
    copied = paste.out;
    if (paste.end.ExitedWith(0) && copied == expected_grid) break;
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(copied, expected_grid);

  ASSERT_NO_FATAL_FAILURE(Press("Down"));
  ASSERT_NO_FATAL_FAILURE(Xdotool({"key", "ctrl+s", "ctrl+s"}));
  std::vector<std::string> said;
  for (const auto deadline = Clock::now() + kSettleTimeout; said.size() < 2 && Clock::now() < deadline;) {
    std::this_thread::sleep_for(20ms);
    std::istringstream out(FileText("window-output.txt"));
    said.clear();
    for (std::string line; std::getline(out, line);) said.push_back(line);
  }
  ASSERT_EQ(said.size(), 2u) << ProgramOutput();
  EXPECT_NE(said[0], said[1]);
  const auto runner_png = dir_ / "runner.png";
  const ToolOutput run = RunTool({UNT_HEADLESS_BINARY, "--keys", keys_, "--png", runner_png.string()}, kToolTimeout);
  ASSERT_TRUE(run.end.ExitedWith(0)) << run.end.Describe();
  for (const std::string& path : said) {
    EXPECT_EQ(std::filesystem::path(path).parent_path(), pictures) << path;
    EXPECT_TRUE(FileBytes(path) == FileBytes(runner_png)) << path << " is not the runner's picture";
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures), {}), 2);

  ASSERT_NO_FATAL_FAILURE(Press("Up"));
  ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  EXPECT_EQ(ProgramErrors(), "");
}

TEST_F(WindowProgram, EscOnTheExitItemEndsWithExitCode0) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(Press("Enter"));
  ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  ASSERT_NO_FATAL_FAILURE(Press("Esc"));
  ExpectEndsWithExitCode0();
}

TEST_F(WindowProgram, ClosingTheWindowInsideANumberFieldEndsWithExitCode0) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // A window manager closes a window this way only when the window asks for it.
  EXPECT_TRUE(server_->Facts(window_).takes_delete_window);
  for (const char* key : {"Enter", "Left", "Enter", "Enter", "4"}) ASSERT_NO_FATAL_FAILURE(Press(key));
  ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  server_->SendDeleteWindow(window_);
  ExpectEndsWithExitCode0();
}

// It sleeps in the event queue, in a menu and in a number field alike.
TEST_F(WindowProgram, UsesNoProcessorTimeWhileItWaitsForAKey) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const double in_table = IdleCpuShare();
  for (const char* key : {"Enter", "Left", "Enter", "Enter"}) ASSERT_NO_FATAL_FAILURE(Press(key));
  ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
  const double in_field = IdleCpuShare();
  EXPECT_LT(in_table, 0.02);
  EXPECT_LT(in_field, 0.02);
  std::cout << "processor share while waiting: " << 100 * in_table << " % in the table, " << 100 * in_field
            << " % in a number field\n";
}

// The server repeats a held key; the window must take each repeat as a press.
TEST_F(WindowProgram, AHeldKeyRepeatsLikeTyping) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(Xdotool({"keydown", "Down"}));
  std::this_thread::sleep_for(800ms);  // repeats start after 300 ms, then every 50 ms
  ASSERT_NO_FATAL_FAILURE(Xdotool({"keyup", "Down"}));

  // How many presses the window took: the number of Downs after which the
  // headless runner draws what the window shows, once it no longer changes.
  std::vector<IndexedImage> after_downs;  // [n - 1]: after n Downs
  auto downs_shown = [&](const RgbImage& shown) {
    std::string keys;
    for (std::size_t n = 1; n < 143; ++n) {  // 143 Downs walk the whole table round
      keys += " Down";
      if (after_downs.size() < n) after_downs.push_back(HeadlessScreen(keys));
      if (DifferenceFromScreen(shown, after_downs[n - 1]).empty()) return n;
    }
    return std::size_t{0};
  };
  const auto deadline = Clock::now() + kSettleTimeout;
  std::size_t presses = 0;
  while (presses == 0 && Clock::now() < deadline) {
    const std::size_t now = downs_shown(Screenshot());
    std::this_thread::sleep_for(200ms);
    if (now != 0 && downs_shown(Screenshot()) == now) presses = now;
  }
  ASSERT_NE(presses, 0u) << "the window does not show the table after any number of Downs";
  EXPECT_GE(presses, 3u);
  std::cout << "a Down held for 800 ms moved the highlight " << presses << " rows\n";
}

// An X server that takes the connection and never answers keeps the program
// waiting while it opens the display; an ending signal must end it all the
// same, as killed by that signal, so that whoever sent it can tell.
TEST_F(WindowProgram, AnEndingSignalEndsItWhileTheDisplayIsBeingOpened) {
  for (const EndingSignal& signal : kEndingSignals) {
    SCOPED_TRACE(signal.name);
    SilentXServer silent;
    ASSERT_NO_FATAL_FAILURE(Launch({"env", "DISPLAY=" + silent.DisplayName()}));
    ASSERT_TRUE(silent.WaitForClient(kWindowTimeout)) << "the program did not connect";
    ASSERT_NO_FATAL_FAILURE(ExpectEndsKilledBy(signal));
  }
}

TEST_F(WindowProgram, AnEndingSignalEndsARunningWindowAsKilledByIt) {
  for (const EndingSignal& signal : kEndingSignals) {
    SCOPED_TRACE(signal.name);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Press("Down"));
    ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
    ASSERT_NO_FATAL_FAILURE(ExpectEndsKilledBy(signal));
    keys_.clear();
  }
}

// Without OpenGL no driver maps hundreds of megabytes as the window opens, so
// the program starts under a limit on its address space.
TEST_F(WindowProgram, StartsUnderAMemoryLimit) {
  for (long kib : {300'000L, 1'000'000L, 2'000'000L}) {
    SCOPED_TRACE("ulimit -v " + std::to_string(kib));
    ASSERT_NO_FATAL_FAILURE(Start({"prlimit", "--as=" + std::to_string(kib * 1024)}));
  }
}

// Without a display the program says which display it could not open and why,
// in one line on standard error besides the start-up failure it writes as ever.
TEST_F(WindowProgram, SaysWhichDisplayItCannotOpenAndWhy) {
  // A number without a server: the silent server's, once it is gone.
  const std::string no_server = SilentXServer().DisplayName();
  XServer eight_bits(XServer::Options{.width = 800, .height = 600, .depth = 8});
  XServer refusing(XServer::Options{.refuse_clients = true});
  struct Case {
    const char* what;
    std::vector<std::string> command;
    std::string line;     // the line on standard error, without its newline,
    bool reason_follows;  // or how it starts when the system's words for the reason follow
  };
  const Case cases[] = {
      {"no display named",
       {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", UNT_WINDOW_BINARY, "--lang", "en"},
       "untersetzung: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set",
       false},
      {"no server at the display",
       {"env", "DISPLAY=" + no_server, UNT_WINDOW_BINARY, "--lang", "en"},
       "untersetzung: cannot open the display '" + no_server + "': ",
       true},
      {"a screen of 256 colours",
       {"env", "DISPLAY=" + eight_bits.DisplayName(), UNT_WINDOW_BINARY, "--lang", "en"},
       "untersetzung: cannot open a window on the display '" + eight_bits.DisplayName() +
           "': its screen is not a true-colour screen",
       false},
      {"a server that refuses the client",  // the server's own words follow
       {"env", "DISPLAY=" + refusing.DisplayName(), "XAUTHORITY=/nonexistent", UNT_WINDOW_BINARY, "--lang", "en"},
       "untersetzung: cannot open the display '" + refusing.DisplayName() + "': the X server refused the connection: ",
       true},
      {"a screen the server does not have",
       {"env", "DISPLAY=" + server_->DisplayName() + ".9", UNT_WINDOW_BINARY, "--lang", "en"},
       "untersetzung: cannot open the display '" + server_->DisplayName() + ".9': the X server has no screen 9",
       false},
      {"a video driver that shows no window",
       {"env", "SDL_VIDEODRIVER=dummy", UNT_WINDOW_BINARY, "--lang", "en"},
       "untersetzung: cannot open a window on the display of SDL's video driver 'dummy': that driver shows no window",
       false},
      // In German where LANGUAGE says so, the system's words for the reason as they are.
      {"no server at the display, in German",
       {"env", "LANGUAGE=de", "LANG=en_US.UTF-8", "DISPLAY=" + no_server, UNT_WINDOW_BINARY},
       "untersetzung: kann das Display '" + no_server + "' nicht öffnen: ",
       true},
      {"a screen the server does not have, in German",
       {"env", "LANGUAGE=de", "LANG=en_US.UTF-8", "DISPLAY=" + server_->DisplayName() + ".9", UNT_WINDOW_BINARY},
       "untersetzung: kann das Display '" + server_->DisplayName() + ".9' nicht öffnen: der X-Server hat keinen Bildschirm 9",
       false},
  };
  // What the program writes when graphics mode is unavailable, as the headless runner writes it.
  const ToolOutput failing_start = RunTool({UNT_HEADLESS_BINARY, "--fail", "graphics"}, kToolTimeout);
  ASSERT_FALSE(failing_start.out.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolOutput run = RunTool(c.command, kToolTimeout);
    EXPECT_TRUE(run.end.ExitedWith(1)) << run.end.Describe();
    EXPECT_EQ(run.out, failing_start.out);
    if (c.reason_follows) {
      EXPECT_TRUE(run.err.starts_with(c.line) && run.err.size() > c.line.size() + 1) << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_TRUE(run.err.ends_with("\n")) << run.err;
    } else {
      EXPECT_EQ(run.err, c.line + "\n");
    }
  }
}

// A server that goes away while the window is open: one line of the
// program's own and the status its manual page gives for it, not Xlib's.
TEST_F(WindowProgram, ALostXServerEndsItWithOneLineAndStatus3) {
  auto own = std::make_unique<XServer>(XServer::Options{});
  const std::string name = own->DisplayName();
  setenv("DISPLAY", name.c_str(), 1);
  server_ = own.get();
  language_ = "en";
  ASSERT_NO_FATAL_FAILURE(Start({}, {"--lang", "en"}));
  server_ = nullptr;
  own.reset();
  const auto end = program_->WaitFor(kSettleTimeout);
  ASSERT_TRUE(end) << "still running with its server gone";
  EXPECT_TRUE(end->ExitedWith(3)) << end->Describe();
  EXPECT_EQ(ProgramOutput(), "untersetzung: lost the display '" + name + "': the X server closed the connection\n");
}

// A window destroyed by another program: the same one line and status as
// for a lost server, with the server's reason.
TEST_F(WindowProgram, ItsWindowDestroyedFromOutsideEndsItWithOneLineAndStatus3) {
  language_ = "en";
  ASSERT_NO_FATAL_FAILURE(Start({}, {"--lang", "en"}));
  server_->DestroyWindow(window_);
  const auto end = program_->WaitFor(kSettleTimeout);
  ASSERT_TRUE(end) << "still running without its window";
  EXPECT_TRUE(end->ExitedWith(3)) << end->Describe();
  const std::string line = "untersetzung: lost the window on the display '" + server_->DisplayName() +
                           "': the X server refused a request: BadWindow (invalid Window parameter)\n";
  EXPECT_EQ(ProgramOutput(), line);
}

// Under a memory limit too tight for it, the program ends with one line
// that names memory as the reason, wherever memory ran out: in its own words
// in the language of its help (German in the tests' C locale), in SDL's in
// English.
TEST_F(WindowProgram, AMemoryLimitTooTightForItIsNamedInOneLine) {
  int refused = 0, started = 0;
  for (long kib = 20'000; kib <= 36'000; kib += 250) {
    SCOPED_TRACE("ulimit -v " + std::to_string(kib));
    ASSERT_NO_FATAL_FAILURE(Launch({"prlimit", "--as=" + std::to_string(kib * 1024)}));
    std::optional<ProcessEnd> end;
    bool window = false;
    while (!(end = program_->WaitFor(0ms)) && !window) window = server_->WaitForWindowOf(program_->Pid(), 20ms).has_value();
    if (window) {
      ++started;
      program_.reset();
      continue;
    }
    if (end->ExitedWith(127)) continue;  // the system's loader, before the program starts
    ++refused;
    EXPECT_TRUE(end->ExitedWith(1)) << end->Describe();
    const std::string line = ProgramErrors();
    EXPECT_TRUE(line.starts_with("untersetzung: ") && line.find('\n') == line.size() - 1) << line;
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(lower.find("memory") != std::string::npos || lower.find("speicher") != std::string::npos) << line;
  }
  EXPECT_GT(refused, 0) << "no limit was tight enough to matter";
  EXPECT_GT(started, 0) << "no limit let it start";
}

// nohup ignores SIGHUP, a shell's background job SIGINT and SIGQUIT: the
// window stays, and answers keys, until a signal it did not start without.
TEST_F(WindowProgram, ASignalIgnoredAtTheStartStaysIgnored) {
  for (const std::vector<std::string>& wrapper : {std::vector<std::string>{"nohup"},
                                                  std::vector<std::string>{"/bin/sh", "-c", "trap '' INT QUIT; exec \"$0\""}}) {
    SCOPED_TRACE(wrapper.front());
    ASSERT_NO_FATAL_FAILURE(Start(wrapper));
    for (int signal_number : wrapper.size() == 1 ? std::vector<int>{SIGHUP} : std::vector<int>{SIGINT, SIGQUIT}) {
      kill(program_->Pid(), signal_number);
    }
    ASSERT_NO_FATAL_FAILURE(Press("Down"));
    ASSERT_NO_FATAL_FAILURE(ExpectShowsHeadlessScreen());
    ASSERT_NO_FATAL_FAILURE(ExpectEndsKilledBy(kEndingSignals[0]));
    keys_.clear();
  }
}

}  // namespace
}  // namespace untersetzung::testing
