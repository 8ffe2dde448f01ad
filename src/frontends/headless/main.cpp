// The headless runner: the program with keys from a script, writing the call
// trace and the final screen as PNG.
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/info_options.h"
#include "app/program.h"
#include "frontends/headless/headless_frontend.h"
#include "frontends/headless/key_script.h"
#include "frontends/headless/png_file.h"
#include "frontends/headless/usage.h"

namespace untersetzung {
namespace {

constexpr int kUsageError = 2;

struct Options {
  std::optional<std::string> keys;
  std::optional<std::string> keys_file;
  std::optional<std::string> trace;
  std::optional<std::string> png;
  std::optional<std::string> fail;
  std::optional<std::string> info;  // --help or --version, which ends the reading
};

// Each option once, each with its value; false with a message otherwise.
bool ParseArguments(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view name = argv[i];
    if (name == "--help" || name == "--version") {
      options.info = name;
      return true;
    }
    std::optional<std::string>* slot = nullptr;
    if (name == "--keys") slot = &options.keys;
    else if (name == "--keys-file") slot = &options.keys_file;
    else if (name == "--trace") slot = &options.trace;
    else if (name == "--png") slot = &options.png;
    else if (name == "--fail") slot = &options.fail;
    if (slot == nullptr) {
      error = "unknown argument '" + std::string(name) + "'";
      return false;
    }
    if (slot->has_value()) {
      error = "option " + std::string(name) + " given twice";
      return false;
    }
    if (i + 1 == argc) {
      error = "option " + std::string(name) + " needs a value";
      return false;
    }
    *slot = argv[++i];
  }
  if (options.keys && options.keys_file) {
    error = "give either --keys or --keys-file, not both";
    return false;
  }
  if (options.fail && *options.fail != "driver" && *options.fail != "graphics" && *options.fail != "font") {
    error = "--fail takes driver, graphics or font, not '" + *options.fail + "'";
    return false;
  }
  return true;
}

bool ReadKeyScript(const Options& options, std::string& script, std::string& error) {
  if (options.keys) {
    script = *options.keys;
    return true;
  }
  if (!options.keys_file) return true;
  const bool from_stdin = *options.keys_file == "-";
  std::FILE* file = from_stdin ? stdin : std::fopen(options.keys_file->c_str(), "rb");
  bool ok = file != nullptr;
  if (ok) {
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) script.append(buffer, count);
    ok = std::ferror(file) == 0;
    if (!from_stdin) std::fclose(file);
  }
  if (!ok) error = "cannot read key file '" + *options.keys_file + "'";
  return ok;
}

// Streams trace lines to a file as they come.
class FileTrace final : public TraceSink {
 public:
  explicit FileTrace(std::FILE* file) : file_(file) {}
  void Write(std::string_view line) override {
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
  }

 private:
  std::FILE* file_;
};

int Run(int argc, char** argv) {
  Options options;
  std::string error;
  std::string script;
  const bool parsed = ParseArguments(argc, argv, options, error);
  if (parsed && options.info) return *AnswerInfoOption(*options.info, "untersetzung-headless", HelpText());
  if (!parsed || !ReadKeyScript(options, script, error)) {
    std::cerr << "untersetzung-headless: " << error << "\n" << Usage() << "\n";
    return kUsageError;
  }
  auto keys = ParseKeyScript(script, error);
  if (!keys) {
    std::cerr << "untersetzung-headless: " << error << "\n";
    return kUsageError;
  }
  std::FILE* trace_file = nullptr;
  if (options.trace) {
    trace_file = std::fopen(options.trace->c_str(), "w");
    if (trace_file == nullptr) {
      std::cerr << "untersetzung-headless: cannot write trace file '" << *options.trace << "'\n";
      return kUsageError;
    }
  }
  if (options.png) {
    // Refuse an unwritable PNG path before anything runs.
    std::FILE* probe = std::fopen(options.png->c_str(), "wb");
    if (probe == nullptr) {
      std::cerr << "untersetzung-headless: cannot write PNG file '" << *options.png << "'\n";
      if (trace_file != nullptr) std::fclose(trace_file);
      return kUsageError;
    }
    std::fclose(probe);
  }

  HeadlessFrontend frontend(std::move(*keys), options.fail == "graphics");
  FileTrace trace(trace_file);
  DisplayFaults faults{options.fail == "driver", options.fail == "font"};
  auto program = std::make_unique<Program>(frontend, trace_file != nullptr ? &trace : nullptr, faults);
  RunOutcome outcome = program->Run();
  if (trace_file != nullptr) {
    trace.Write(FinalTraceLine(outcome));
    if (std::fclose(trace_file) != 0) {
      std::cerr << "untersetzung-headless: cannot write trace file '" << *options.trace << "'\n";
      return kUsageError;
    }
  }
  if (options.png && !WriteScreenPng(*options.png, program->Screen(), program->Dac(), error)) {
    std::cerr << "untersetzung-headless: " << error << "\n";
    return kUsageError;
  }
  return outcome.exit_code;
}

}  // namespace
}  // namespace untersetzung

int main(int argc, char** argv) { return untersetzung::Run(argc, argv); }
