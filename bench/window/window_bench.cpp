// Measures the window program beside the bare SDL2 program on Xvfb, each on
// the same renderer, in interleaved rounds: start to first picture, memory and
// threads, one key to its picture, and a burst of keys to its settled picture
// with the processor time the burst cost. A picture counts when it shows
// exactly what it must (the headless runner's screen for the same keys).
//
//   unt_window_bench [--rounds N] [--scales 1,2,3,4] [--renderers NAME,...] [--keys N] [--burst N]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "e2e/child_process.h"
#include "e2e/window_image.h"
#include "e2e/x_server.h"
#include "window/baseline_colour.h"
#include "window/process_stats.h"
#include "window/screen_watch.h"

namespace untersetzung::bench {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::RgbImage;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A renderer and the hints that choose it, as SDL's environment variables.
struct Renderer {
  std::string name;
  // Name and value pairs that Session sets before it starts the child; an empty list leaves the
  // choice open.
  std::vector<std::pair<std::string, std::string>> environment;
};
const std::vector<Renderer> kRenderers = {
    {"as-built", {}},  // what the program chooses itself; SDL's own choice for the baseline
    {"software", {{"SDL_RENDER_DRIVER", "software"}, {"SDL_FRAMEBUFFER_ACCELERATION", "0"}}},
    {"software-only", {{"SDL_RENDER_DRIVER", "software"}}},  // framebuffer acceleration left to SDL
    {"opengl", {{"SDL_RENDER_DRIVER", "opengl"}}},
    {"opengles2", {{"SDL_RENDER_DRIVER", "opengles2"}}},
};

enum class Subject { Program, Baseline };

// The defaults stand for every option not given on the command line; `quiet` has no flag. Single
// keys and burst together should stay below 65,536, beyond which the baseline's colours repeat.
struct Options {
  int rounds = 5;
  std::vector<int> scales = {1, 2, 3, 4};
  std::vector<Renderer> renderers = kRenderers;
  int keys = 10;
  int burst = 200;
  // How long nothing may be drawn before a picture counts as settled. It lengthens the run but is
  // not part of the reported times.
  std::chrono::milliseconds quiet = 200ms;
};

// The figures of one session, that is, of one started process; Print reduces the samples of all
// rounds to medians.
struct Sample {
  double start_ms = 0;
  long rss_kib = 0;
  int threads = 0;
  // Whether a mapped path contains "libGL", which libGLESv2 matches as well.
  bool gl_mapped = false;
  double key_ms = 0;  // median of the single keys
  double burst_ms = 0;
  double burst_cpu_ms = 0;
};

// Limits each wait and each headless run by itself, not a session as a whole.
constexpr auto kTimeout = 20s;

// Takes a copy because it sorts. An even count averages the middle two: 4, 1, 3, 2 gives 2.5. No
// values, as with --keys 0, give 0.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A quick look at a few rows of the window, to tell as soon as a picture
// arrives whether it is the one awaited.
bool RowsShow(ScreenWatch& watch, const IndexedImage& screen) {
  constexpr int kRows = 8;
  const ScreenWatch::Size size = watch.WindowSize();
  for (int i = 0; i < kRows; ++i) {
    // The middles of eight equal bands: for a height of 480, rows 30, 90, 150 and so on to 450.
    const int y = (2 * i + 1) * size.height / (2 * kRows);
    // Eight single rows cost far less to fetch than the whole window, which matters as this runs
    // after every drawing. Errors between these rows go unseen here, so ExpectShows compares the
    // full picture afterwards.
    const RgbImage row = watch.Grab(y, 1);
    for (int x = 0; x < row.width; ++x) {
      if (row.pixels[static_cast<std::size_t>(x)] != testing::ExpectedWindowPixel(screen, row.width, size.height, x, y)) {
        return false;
      }
    }
  }
  return true;
}

// Run goes through the scales; RunScale starts a server and runs each pairing of renderer and
// program once per round; Session measures one process and Print writes a table row. The expected
// screens and the temporary folder are shared by all sessions, which must run one after another,
// since they use the same file names and change this process's environment.
class WindowBench {
 public:
  explicit WindowBench(const Options& options)
      : options_(options),
        dir_(std::filesystem::temp_directory_path() / ("unt-window-bench-" + std::to_string(getpid()))) {
    // The process id in the name keeps benchmarks running at the same time apart; the destructor
    // removes the folder with everything in it.
    std::filesystem::create_directories(dir_);
  }
  ~WindowBench() { std::filesystem::remove_all(dir_); }
  WindowBench(const WindowBench&) = delete;
  WindowBench& operator=(const WindowBench&) = delete;

  void Run() {
    std::cout << "| scale | renderer | program | start | RSS | threads | GL mapped | one key | " << options_.burst
              << "-key burst | burst CPU |\n|---|---|---|---|---|---|---|---|---|---|\n";
    for (int scale : options_.scales) RunScale(scale);
  }

 private:
  // One table row in the making. The renderer points into options_.renderers, which must not
  // change while cells exist.
  struct Cell {
    Subject subject;
    const Renderer* renderer;
    std::vector<Sample> samples;
  };

  void RunScale(int scale) {
    // The screen is 64 pixels larger each way than the scaled picture. The server is declared
    // before the watch, so the connection is closed before the server goes.
    testing::XServer server({kScreenWidth * scale + 64, kScreenHeight * scale + 64});
    ScreenWatch watch(server.DisplayName());
    // Set in this process for the children to inherit. With the other two variables gone, SDL is
    // not steered to Wayland or to another video driver.
    setenv("DISPLAY", server.DisplayName().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    std::vector<Cell> cells;
    for (const Renderer& renderer : options_.renderers) {
      for (Subject subject : {Subject::Program, Subject::Baseline}) cells.push_back({subject, &renderer, {}});
    }
    for (int round = 0; round < options_.rounds; ++round) {
      // Each round in another order, so that neither program always runs
      // right after the other.
      for (std::size_t i = 0; i < cells.size(); ++i) {
        // With four cells, round 0 runs 0, 1, 2, 3 and round 1 runs 1, 2, 3, 0; each cell gets one
        // sample per round.
        Cell& cell = cells[(i + static_cast<std::size_t>(round)) % cells.size()];
        std::cerr << "scale " << scale << ", round " << round + 1 << ": " << NameOf(cell.subject) << " on "
                  << cell.renderer->name << "\n";
        cell.samples.push_back(Session(watch, cell.subject, *cell.renderer, scale));
      }
    }
    for (const Cell& cell : cells) Print(scale, cell);
  }

  static const char* NameOf(Subject subject) {
    return subject == Subject::Program ? "untersetzung" : "bare SDL2";
  }

  void Print(int scale, const Cell& cell) const {
    // `field` picks one figure from a sample. Each median is taken on its own, so the figures in a
    // row may come from different rounds.
    auto median = [&](auto field) {
      std::vector<double> values;
      for (const Sample& s : cell.samples) values.push_back(static_cast<double>(field(s)));
      return Median(values);
    };
    bool gl_always = true, gl_never = true;
    // The conditional picks which flag to clear: a sample with GL rules out "never", one without
    // rules out "always". If both occur, both flags are false and the row says "sometimes".
    for (const Sample& s : cell.samples) (s.gl_mapped ? gl_never : gl_always) = false;
    char line[512];
    std::snprintf(line, sizeof line,
                  "| %d | %s | %s | %.1f ms | %.1f MiB | %.0f | %s | %.2f ms | %.1f ms | %.1f ms |\n", scale,
                  cell.renderer->name.c_str(), NameOf(cell.subject), median([](const Sample& s) { return s.start_ms; }),
                  median([](const Sample& s) { return s.rss_kib; }) / 1024,
                  median([](const Sample& s) { return s.threads; }), gl_always ? "yes" : gl_never ? "no" : "sometimes",
                  median([](const Sample& s) { return s.key_ms; }), median([](const Sample& s) { return s.burst_ms; }),
                  median([](const Sample& s) { return s.burst_cpu_ms; }));
    std::cout << line << std::flush;
  }

  // What the window must show after `keys`.
  IndexedImage Expected(Subject subject, const std::vector<std::string>& keys) {
    if (subject == Subject::Baseline) {
      // Only the number of keys matters here: after three the colour is 0xff030080, so the one
      // palette entry is (3, 0, 128) and every pixel has index 0.
      const std::uint32_t colour = BaselineColour(static_cast<unsigned>(keys.size()));
      return {kScreenWidth, kScreenHeight, std::vector<std::uint8_t>(kScreenWidth * kScreenHeight, 0),
              {{static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                static_cast<std::uint8_t>(colour)}}};
    }
    std::string script;
    for (const std::string& key : keys) script += key + " ";
    // The whole key script is the cache key, such as "Down Up ". The headless program therefore
    // runs once per script, and later rounds, renderers and scales reuse its screen.
    auto cached = screens_.find(script);
    if (cached != screens_.end()) return cached->second;
    const std::string png = (dir_ / "screen.png").string();
    const auto run = testing::RunTool({UNT_HEADLESS_BINARY, "--keys", script, "--png", png}, kTimeout);
    if (!run.end.ExitedWith(0)) throw std::runtime_error("the headless runner failed: " + run.err);
    auto screen = ReadIndexedPng(png);
    if (!screen) throw std::runtime_error(screen.Reason());
    return screens_.emplace(script, std::move(*screen)).first->second;
  }

  // Waits until nothing more is drawn and checks the whole window.
  void ExpectShows(ScreenWatch& watch, const IndexedImage& screen, const std::string& what) {
    // The result isn't needed: whether the wait ended in quiet or at the deadline, the comparison
    // decides.
    watch.WaitUntilQuiet(options_.quiet, Clock::now() + kTimeout);
    const std::string difference = testing::DifferenceFromScreen(watch.Grab(), screen);
    if (!difference.empty()) throw std::runtime_error(what + ": " + difference);
  }

  // From `since` until the window first shows `screen`, checked whole once
  // nothing more is drawn.
  double TimeToPicture(ScreenWatch& watch, const IndexedImage& screen, Clock::time_point since,
                       const std::string& what) {
    const auto deadline = Clock::now() + kTimeout;
    // A drawing that doesn't yet show the awaited rows, such as a partial one, just leads to
    // waiting for the next; at the deadline the wait returns nothing and the loop ends.
    while (const auto drawn = watch.WaitForDrawing(deadline)) {
      if (RowsShow(watch, screen)) {
        ExpectShows(watch, screen, what);
        // Counts to the moment the drawing was noted, so neither reading the rows nor the quiet
        // wait adds to the result.
        return Milliseconds(*drawn - since).count();
      }
    }
    throw std::runtime_error(what + ": the picture did not come");
  }

  // From `since` until the last drawing before the window shows `screen`
  // and nothing more is drawn.
  double TimeToSettled(ScreenWatch& watch, const IndexedImage& screen, Clock::time_point since,
                       const std::string& what) {
    const auto deadline = Clock::now() + kTimeout;
    std::optional<Clock::time_point> last;
    while (Clock::now() < deadline) {
      // A wait in which nothing was drawn returns nothing and leaves the earlier time in place. If
      // the last drawing came 350 ms after `since`, the result is 350 ms, though the quiet was
      // only established at 550 ms.
      if (const auto drawn = watch.WaitUntilQuiet(options_.quiet, deadline)) last = drawn;
      // Without a drawing since the call, a matching picture is not accepted, as there would be no
      // time to report.
      if (last && testing::DifferenceFromScreen(watch.Grab(), screen).empty()) {
        return Milliseconds(*last - since).count();
      }
    }
    throw std::runtime_error(what + ": the picture did not settle on the right one");
  }

  // Measures one process from start to burst. The order matters: memory is read after the first
  // picture and before any key, and every expected screen depends on all keys sent so far.
  Sample Session(ScreenWatch& watch, Subject subject, const Renderer& renderer, int scale) {
    // Clears what the last session set, so that "as-built" really runs without either variable.
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    for (const auto& [name, value] : renderer.environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<std::string> argv = {UNT_WINDOW_BINARY};
    // Only the baseline is given the scale; the window program is started without arguments.
    if (subject == Subject::Baseline) argv = {UNT_BASELINE_BINARY, std::to_string(scale)};
    std::vector<std::string> keys;
    const std::string log = (dir_ / "output.txt").string();
    FILE* output = std::fopen(log.c_str(), "w");
    if (output == nullptr) throw std::runtime_error("cannot write " + log);
    ChildProcess::Options child_options;
    // Both output streams go to one file, which is emptied for each session and quoted in the
    // error if the session fails.
    child_options.stdout_fd = child_options.stderr_fd = fileno(output);
    Sample sample;
    // Read before the child is created, so that creating the process counts towards the start
    // time.
    const Clock::time_point started = Clock::now();
    ChildProcess child(argv, child_options);
    std::fclose(output);
    const std::string name = std::string(NameOf(subject)) + " on " + renderer.name;
    try {
      sample.start_ms = TimeToPicture(watch, Expected(subject, keys), started, name + ", first picture");
      const ProcessMemory memory = MemoryOf(child.Pid());
      sample.rss_kib = memory.rss_kib;
      sample.threads = memory.threads;
      sample.gl_mapped = MapsFile(child.Pid(), "libGL");

      std::vector<double> key_ms;
      for (int i = 0; i < options_.keys; ++i) {
        // Keys pile up over the session: for the third one the expected screen is that of "Down Up
        // Down ".
        keys.push_back(i % 2 == 0 ? "Down" : "Up");
        // Fetched before the key is typed, so that a run of the headless program isn't counted in
        // the key's time.
        const IndexedImage& screen = Expected(subject, keys);
        const Clock::time_point sent = watch.Type({keys.back()});
        key_ms.push_back(TimeToPicture(watch, screen, sent, name + ", key " + std::to_string(i + 1)));
      }
      sample.key_ms = Median(key_ms);

      const std::vector<std::string> burst(static_cast<std::size_t>(options_.burst), "Down");
      // Appended to the single keys: with the defaults, the expected screen is that after 10 + 200
      // keys.
      keys.insert(keys.end(), burst.begin(), burst.end());
      const IndexedImage& screen = Expected(subject, keys);
      // Read just before typing and again once the picture has settled, so the difference also
      // covers what the process does during the quiet wait.
      const auto cpu_before = CpuTimeOf(child.Pid());
      const Clock::time_point sent = watch.Type(burst);
      sample.burst_ms = TimeToSettled(watch, screen, sent, name + ", burst");
      sample.burst_cpu_ms = Milliseconds(CpuTimeOf(child.Pid()) - cpu_before).count();
    } catch (const std::exception& e) {
      // Read now, because the next session would empty the file and the destructor removes it.
      std::ifstream in(log);
      throw std::runtime_error(std::string(e.what()) + "; the program wrote:\n" +
                               std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    return sample;
  }

  Options options_;
  std::filesystem::path dir_;
  // Keyed by script and stored unscaled, so one entry serves every window size.
  std::map<std::string, IndexedImage> screens_;
};

// A comma at the end adds nothing, but two in a row give an empty part, which both callers reject
// with an exception.
std::vector<std::string> SplitAtCommas(const std::string& list) {
  std::vector<std::string> parts;
  std::istringstream in(list);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // Every option takes a value, so a flag in last place is an error whatever its name.
    if (i + 1 == argc) throw std::invalid_argument("missing value after " + flag);
    const std::string value = argv[++i];
    if (flag == "--rounds") {
      options.rounds = std::stoi(value);
    } else if (flag == "--keys") {
      options.keys = std::stoi(value);
    } else if (flag == "--burst") {
      options.burst = std::stoi(value);
    } else if (flag == "--scales") {
      // A given list replaces the defaults instead of adding to them.
      options.scales.clear();
      for (const std::string& s : SplitAtCommas(value)) options.scales.push_back(std::stoi(s));
    } else if (flag == "--renderers") {
      options.renderers.clear();
      for (const std::string& name : SplitAtCommas(value)) {
        // The rows follow the order of the names on the command line, and a name given twice is
        // measured twice.
        auto it = std::find_if(kRenderers.begin(), kRenderers.end(), [&](const Renderer& r) { return r.name == name; });
        if (it == kRenderers.end()) throw std::invalid_argument("unknown renderer " + name);
        options.renderers.push_back(*it);
      }
    } else {
      throw std::invalid_argument("unknown option " + flag);
    }
  }
  return options;
}

}  // namespace
}  // namespace untersetzung::bench

int main(int argc, char** argv) {
  try {
    // The temporary object lasts until Run returns or throws; as the exception is caught here, its
    // folder is removed in both cases.
    untersetzung::bench::WindowBench(untersetzung::bench::ParseOptions(argc, argv)).Run();
  } catch (const std::exception& e) {
    std::cerr << "unt_window_bench: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
