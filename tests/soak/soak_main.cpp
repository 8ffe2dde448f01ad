// The soak: thousands of seeded random key scripts through the headless
// runner, several at a time. Every run must end with "Exit 0" or "Waiting",
// exit status 0 and nothing on standard error (where the sanitizers report),
// within its time limit, and its trace must keep the invariants of
// TraceInvariants. Prints how often the runs reached the tire screen and each
// number field.
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "soak/trace_invariants.h"

namespace untersetzung::testing {
namespace {

struct Options {
  std::string headless;
  std::filesystem::path work;
  int runs = 2000;
  int max_keys = 500;
  std::uint64_t seed = 1;
  int jobs = 0;  // 0: one per processor this process may run on
  unsigned timeout_seconds = 60;
  bool extended = false;  // runs the runner with --extended
};

// Where clicks go: places laid out in rows and columns of equal boxes.
struct ClickArea {
  int x, y, width, height;
  int columns, column_step, rows, row_step;
};
constexpr ClickArea kClickAreas[] = {
    {34, 167, 43, 15, 13, 47, 11, 30},  // the gear table's cells
    {47, 47, 223, 15, 2, 350, 3, 25},   // the settings items, the right ones narrower
    {147, 147, 191, 15, 1, 0, 6, 25},   // the tire screen's items
    {0, 0, 640, 480, 1, 0, 1, 0},       // anywhere
};
constexpr std::size_t kTireItemsArea = 2;

// The number fields of a run's mode.
std::vector<NumberField> FieldsOf(bool extended) {
  std::vector<NumberField> fields;
  for (const NumberField& field : kNumberFields) {
    if (extended || !field.extended) fields.push_back(field);
  }
  return fields;
}

// A click token: mostly on a table cell, a menu item or a number field.
std::string RandomClick(std::mt19937_64& random, bool extended) {
  auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  static const std::vector<NumberField> fields = FieldsOf(false), extended_fields = FieldsOf(true);
  const std::vector<NumberField>& mode_fields = extended ? extended_fields : fields;
  const int pick = uniform(0, static_cast<int>(std::size(kClickAreas) + mode_fields.size()) - 1);
  ClickArea area{};
  if (pick < static_cast<int>(std::size(kClickAreas))) {
    area = kClickAreas[pick];
    if (pick == kTireItemsArea) area.rows = static_cast<int>(TireScreenLayout::RowsFor(extended).size());
  } else {
    const NumberField& field = mode_fields[static_cast<std::size_t>(pick) - std::size(kClickAreas)];
    area = {field.x - 2, field.y - 3, 8 * field.places + 3, 13, 1, 0, 1, 0};
  }
  const int x = area.x + area.column_step * uniform(0, area.columns - 1) + uniform(0, area.width - 1);
  const int y = area.y + area.row_step * uniform(0, area.rows - 1) + uniform(0, area.height - 1);
  return "Click:" + std::to_string(std::min(x, 639)) + "," + std::to_string(std::min(y, 479));
}

// Mostly what the screens react to: cursor keys, Enter, digits, Backspace and
// clicks; Esc more or less rare from run to run, since Esc on the settings
// menu's exit item ends the program; letters, function and other keys and raw
// codes mixed in.
std::string RandomKeyScript(std::uint64_t seed, int max_keys, bool extended) {
  static const std::vector<std::string_view> kCursor = {"Up", "Down", "Left", "Right"};
  static const std::vector<std::string_view> kLetters = {"H", "P", "K", "M", "a", "j", "n", "x", "Z",
                                                        "\xC3\xA4", "\xC3\xBC", "\xC3\x9F", "-", "."};
  static const std::vector<std::string_view> kOtherKeys = {"F1",   "F2",  "F5",   "F10", "Home", "End", "PgUp",
                                                           "PgDn", "Ins", "Del",  "Tab", "Space"};
  std::mt19937_64 random(seed);
  auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto pick = [&](const std::vector<std::string_view>& keys) {
    return std::string(keys[static_cast<std::size_t>(uniform(0, static_cast<int>(keys.size()) - 1))]);
  };
  const double esc_weight = std::uniform_real_distribution<double>(0.3, 5.0)(random);
  std::discrete_distribution<int> kind({36, 16, esc_weight, 14, 6, 4, 3, 3, 12});
  std::string script, token;
  const int keys = uniform(1, max_keys);
  for (int i = 0; i < keys; ++i) {
    const bool after_lone_zero = token == "#0";  // where the runner takes no click
    switch (kind(random)) {
      case 0: token = pick(kCursor); break;
      case 1: token = "Enter"; break;
      case 2: token = "Esc"; break;
      case 3: token = std::string(1, static_cast<char>('0' + uniform(0, 9))); break;
      case 4: token = "Backspace"; break;
      case 5: token = pick(kLetters); break;
      case 6: token = pick(kOtherKeys); break;
      case 7: token = "#" + std::to_string(uniform(0, 255)); break;
      default: token = after_lone_zero ? "Enter" : RandomClick(random, extended); break;
    }
    if (!script.empty()) script.push_back(' ');
    script += token;
  }
  return script;
}

struct Slot {
  pid_t pid = 0;
  int run = -1;
  std::string script;
  std::filesystem::path trace, errors;
};

void Launch(const Options& options, Slot& slot) {
  const std::string trace = slot.trace.string(), errors = slot.errors.string();
  std::vector<const char*> argv = {options.headless.c_str(), "--keys", slot.script.c_str(), "--trace", trace.c_str()};
  if (options.extended) argv.push_back("--extended");
  argv.push_back(nullptr);
  slot.pid = fork();
  if (slot.pid == 0) {
    // The alarm outlives exec: a run that hangs ends by SIGALRM.
    alarm(options.timeout_seconds);
    int in = open("/dev/null", O_RDONLY), out = open("/dev/null", O_WRONLY);
    int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execv(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  if (slot.pid < 0) {
    std::perror("soak: fork");
    std::exit(2);
  }
}

// The line of a sanitizer report that says what happened, or else the first line.
std::string ReportLine(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string first, line;
  while (std::getline(in, line)) {
    if (line.find("ERROR") != std::string::npos || line.find("runtime error") != std::string::npos) return line;
    if (first.empty()) first = line;
  }
  return first;
}

struct Tally {
  int exited = 0, waiting = 0, tire_screen = 0;
  std::array<int, kNumberFields.size()> fields{};
  int failed = 0;
};

// Judges one finished run; returns what went wrong, empty when nothing did.
std::vector<std::string> Judge(const Options& options, const Slot& slot, int status, Tally& tally) {
  std::vector<std::string> faults;
  if (WIFSIGNALED(status)) {
    faults.push_back(WTERMSIG(status) == SIGALRM
                         ? "no end within " + std::to_string(options.timeout_seconds) + " s (hang)"
                         : "killed by signal " + std::to_string(WTERMSIG(status)));
  } else if (WEXITSTATUS(status) != 0) {
    faults.push_back("exit status " + std::to_string(WEXITSTATUS(status)));
  }
  std::error_code no_file;
  if (std::filesystem::file_size(slot.errors, no_file) > 0 && !no_file) {
    faults.push_back("standard error: " + ReportLine(slot.errors));
  }
  if (!faults.empty()) return faults;  // the trace of such a run breaks off anywhere

  TraceInvariants invariants(options.extended);
  std::ifstream trace(slot.trace);
  std::string line, last;
  while (std::getline(trace, line)) {
    invariants.Write(line);
    last = line;
  }
  invariants.Finish();
  for (const std::string& v : invariants.Violations()) faults.push_back("trace " + v);
  if (!faults.empty()) return faults;

  (last == "Waiting" ? tally.waiting : tally.exited)++;
  tally.tire_screen += invariants.Reach().tire_screen;
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) tally.fields[i] += invariants.Reach().fields[i];
  return faults;
}

int ProcessorsAvailable() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

bool ParseOptions(int argc, char** argv, Options& options) {
  int i = 1;
  if (i < argc && std::string_view(argv[i]) == "--extended") {
    options.extended = true;
    ++i;
  }
  for (; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--headless") options.headless = value;
    else if (name == "--work") options.work = value;
    else if (name == "--runs") options.runs = std::atoi(value);
    else if (name == "--max-keys") options.max_keys = std::atoi(value);
    else if (name == "--seed") options.seed = std::strtoull(value, nullptr, 10);
    else if (name == "--jobs") options.jobs = std::atoi(value);
    else if (name == "--timeout") options.timeout_seconds = static_cast<unsigned>(std::atoi(value));
    else return false;
  }
  return i == argc && !options.headless.empty() && !options.work.empty() && options.runs > 0 &&
         options.max_keys > 0 && options.timeout_seconds > 0;
}

std::string Share(int count, int runs) {
  std::ostringstream out;
  out.precision(1);
  out << std::fixed << 100.0 * count / runs << "% (" << count << ")";
  return out.str();
}

int Soak(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: unt_soak [--extended] --headless BINARY --work DIR [--runs N] [--max-keys N] [--seed N] "
                 "[--jobs N] [--timeout SECONDS]\n";
    return 2;
  }
  const int jobs = options.jobs > 0 ? options.jobs : ProcessorsAvailable();
  std::filesystem::create_directories(options.work);
  std::vector<Slot> slots(static_cast<std::size_t>(jobs));
  for (int i = 0; i < jobs; ++i) {
    slots[static_cast<std::size_t>(i)].trace = options.work / ("slot-" + std::to_string(i) + ".trace");
    slots[static_cast<std::size_t>(i)].errors = options.work / ("slot-" + std::to_string(i) + ".stderr");
  }

  const auto start = std::chrono::steady_clock::now();
  Tally tally;
  constexpr int kStopAfterFailures = 5;
  int next_run = 0, running = 0;
  while (running > 0 || (next_run < options.runs && tally.failed < kStopAfterFailures)) {
    for (Slot& slot : slots) {
      if (slot.pid != 0 || next_run == options.runs || tally.failed >= kStopAfterFailures) continue;
      slot.run = next_run++;
      slot.script = RandomKeyScript(options.seed + static_cast<std::uint64_t>(slot.run), options.max_keys, options.extended);
      Launch(options, slot);
      ++running;
    }
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    if (pid < 0) {
      std::perror("soak: waitpid");
      return 2;
    }
    for (Slot& slot : slots) {
      if (slot.pid != pid) continue;
      slot.pid = 0;
      --running;
      const std::vector<std::string> faults = Judge(options, slot, status, tally);
      if (faults.empty()) break;
      ++tally.failed;
      const auto keys = options.work / ("failed-run-" + std::to_string(slot.run) + ".keys");
      std::ofstream(keys) << slot.script << "\n";
      std::cout << "FAILED run " << slot.run << " (seed " << options.seed + static_cast<std::uint64_t>(slot.run)
                << "), keys in " << keys.string() << "\n";
      for (const std::string& f : faults) std::cout << "  " << f << "\n";
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const int judged = tally.exited + tally.waiting;
  std::cout << "soak: " << next_run << " runs of up to " << options.max_keys << " keys from seed " << options.seed
            << ", " << jobs << " at a time, in " << seconds << " s\n";
  std::cout << "ended: " << tally.exited << " with Exit 0, " << tally.waiting << " waiting for a key, "
            << tally.failed << " failed\n";
  if (judged == 0) return 1;
  std::cout << "reached: tire screen " << Share(tally.tire_screen, judged) << "\n";
  bool all_reached = tally.tire_screen > 0;
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    const NumberField& f = kNumberFields[i];
    if (f.extended && !options.extended) continue;
    std::cout << "  field " << f.name << " (" << f.x << "," << f.y << ") " << Share(tally.fields[i], judged) << "\n";
    all_reached = all_reached && tally.fields[i] > 0;
  }
  if (!all_reached) std::cout << "FAILED: some screen or number field was never reached\n";
  return tally.failed == 0 && all_reached ? 0 : 1;
}

}  // namespace
}  // namespace untersetzung::testing

int main(int argc, char** argv) { return untersetzung::testing::Soak(argc, argv); }
