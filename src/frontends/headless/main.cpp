// The headless runner: the program with keys from a script, writing the call
// trace, the final screen as PNG and the table as CSV.
#include <fcntl.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/info_options.h"
#include "app/common_options.h"
#include "app/out_of_memory.h"
#include "app/program.h"
#include "app/setup_file.h"
#include "app/table_export.h"
#include "app/table_text.h"
#include "frontends/headless/headless_frontend.h"
#include "frontends/headless/key_file.h"
#include "frontends/headless/key_script.h"
#include "frontends/headless/output_commit.h"
#include "frontends/headless/output_file.h"
#include "frontends/headless/png_file.h"
#include "frontends/headless/same_file.h"
#include "frontends/headless/temporary_files.h"
#include "frontends/headless/usage.h"
#include "text/failure_line.h"
#include "text/locale_language.h"
#include "text/messages.h"
#include "text/quoted.h"

namespace untersetzung {
namespace {

constexpr const char* kProgramName = "untersetzung-headless";
constexpr int kRunnerFailure = 2;

// The outputs, in the order they are written and committed.
enum OutputIndex : std::size_t { kTrace, kPng, kCsv, kOutputCount };
struct OutputKind {
  const CommandOption* option;
  NativeMessageId kind;  // as a failure's line names it
};
constexpr std::array<OutputKind, kOutputCount> kOutputKinds = {{{&kTraceOption, NativeMessageId::TraceFileKind},
                                                                {&kPngOption, NativeMessageId::PngFileKind},
                                                                {&kCsvOption, NativeMessageId::CsvFileKind}}};

struct Options {
  std::optional<std::string> keys;
  std::optional<std::string> keys_file;
  std::array<std::optional<std::string>, kOutputCount> outputs;  // by OutputIndex
  std::optional<std::string> fail;
  std::optional<std::string_view> info;  // --help or --version
  ProgramOptions program;  // German unless --lang, whatever the locale: traces do not depend on the environment
  std::optional<std::string> setups;  // the setups file, with --extended
};

// The language of the runner's messages without --lang: the environment's,
// but English in the C and POSIX locales, where scripts read its lines as
// its manual prints them.
Language RunnerLanguageOfEnvironment() {
  const char* lc_all = std::getenv("LC_ALL");
  const char* lc_messages = std::getenv("LC_MESSAGES");
  const char* lang = std::getenv("LANG");
  if (IsCLocaleEnvironment(lc_all, lc_messages, lang)) return Language::English;
  return LanguageOfEnvironment(std::getenv("LANGUAGE"), lc_all, lc_messages, lang);
}

Result<Options> ParseArguments(int argc, char** argv, Language messages) {
  const Result<GivenOptions> given = ParseOptions(argc, argv, kRunnerOptions, messages);
  if (!given) return Failure{given.Reason()};
  for (const CommandOption* names_a_file : {&kKeysFileOption, &kTraceOption, &kPngOption, &kCsvOption, &kSetupsOption}) {
    if (given->Value(names_a_file->name) == "") {
      return Failure{Said(NativeMessageId::NeedsFileName, messages, {names_a_file->name})};
    }
  }
  const auto value = [&given](const CommandOption& option) -> std::optional<std::string> {
    if (const auto text = given->Value(option.name)) return std::string(*text);
    return std::nullopt;
  };
  Options options{value(kKeysOption), value(kKeysFileOption), {}, value(kFailOption), InfoOptionOf(*given), {}, {}};
  for (std::size_t i = 0; i < kOutputCount; ++i) options.outputs[i] = value(*kOutputKinds[i].option);
  if (options.keys && options.keys_file) return Failure{Said(NativeMessageId::KeysOrKeysFile, messages)};
  if (options.fail && *options.fail != "driver" && *options.fail != "graphics" && *options.fail != "font") {
    return Failure{Said(NativeMessageId::FailTakes, messages, {QuotedToken(*options.fail)})};
  }
  const Result<ProgramOptions> program = ReadProgramOptions(*given, Language::German, messages);
  if (!program) return Failure{program.Reason()};
  options.program = *program;
  if (const auto setups = value(kSetupsOption)) {
    if (!options.program.extended) return Failure{Said(NativeMessageId::SetupsNeedsExtended, messages)};
    options.setups = *setups;
  }
  return options;
}

// Whether the outputs can be written as given; not where two outputs are one
// file, or an output is the key file.
Result<void> CheckOutputsApart(const Options& options, Language messages) {
  std::array<std::optional<FileIdentity>, kOutputCount> identities;
  for (std::size_t i = 0; i < kOutputCount; ++i) {
    if (options.outputs[i]) identities[i] = IdentityOf(*options.outputs[i]);
  }
  const auto kind = [messages](std::size_t i) { return MessageText(kOutputKinds[i].kind, messages); };
  const auto path = [&options](std::size_t i) { return QuotedName(*options.outputs[i]); };
  for (std::size_t i = 0; i < kOutputCount; ++i) {
    for (std::size_t j = i + 1; j < kOutputCount; ++j) {
      if (options.outputs[i] && options.outputs[j] && SameReplaceableFile(identities[i], identities[j])) {
        return Failure{Said(NativeMessageId::CannotWriteSameFile, messages, {kind(i), path(i), kind(j), path(j)})};
      }
    }
  }
  if (!options.keys_file) return {};
  const auto keys = *options.keys_file == "-" ? IdentityOfDescriptor(0) : IdentityOf(*options.keys_file);
  for (std::size_t i = 0; i < kOutputCount; ++i) {
    if (options.outputs[i] && SameReplaceableFile(identities[i], keys)) {
      return Failure{Said(NativeMessageId::CannotWriteKeyFile, messages, {kind(i), path(i)})};
    }
  }
  return {};
}

// Streams trace lines into the trace file as they come.
class FileTrace final : public TraceSink {
 public:
  explicit FileTrace(OutputFile& file) : file_(file) {}
  void Write(std::string_view line) override {
    file_.Write(line);
    file_.Write("\n");
  }

 private:
  OutputFile& file_;
};

// The table as it stands, as CSV. The table (over 100 KiB) is made on the
// heap, where running out of room is a failure like any other, not on the
// stack, which cannot say so where memory is limited.
std::string CsvOfTable(const Program& program, bool extended) {
  const std::unique_ptr<const TableData> table(new TableData(TableAsItStands(program.State(), extended)));
  return TableCsv(*table);
}

int Fail(std::string_view what) {
  ReportFailure(kProgramName, what);
  return kRunnerFailure;
}

// A standard stream the runner was started without is opened on /dev/null,
// so that no file the runner opens takes its number and receives console
// lines; for reading only, so that writing to it still fails as it does on
// the closed stream (--help and --version say so).
void KeepStandardStreamsOpen() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) < 0) ::open("/dev/null", O_RDONLY);  // takes the lowest free number
  }
}

int Run(int argc, char** argv) {
  KeepStandardStreamsOpen();
  // A file-size limit then shows as a failed write, reported like any other;
  // an ending signal or a failed allocation takes the temporary files along.
  std::signal(SIGXFSZ, SIG_IGN);
  RemoveTemporaryFilesOnSignals();
  EndProgramWhenOutOfMemory(kProgramName, kRunnerFailure, RemoveListedTemporaryFiles);

  const Language messages = MessageLanguage(argc, argv, RunnerLanguageOfEnvironment());
  SayOutOfMemoryIn(messages);
  const Result<Options> parsed = ParseArguments(argc, argv, messages);
  if (!parsed) return Fail(parsed.Reason() + Said(NativeMessageId::SeeHelp, messages));
  const Options& options = *parsed;
  if (options.info) return *AnswerInfoOption(*options.info, kProgramName, HelpText(messages), messages);
  Result<std::string> script = options.keys_file ? ReadKeyFile(*options.keys_file, messages) : options.keys.value_or("");
  if (!script) return Fail(script.Reason());
  auto events = ParseKeyScript(*script, messages);
  if (!events) return Fail(events.Reason());
  std::string().swap(*script);  // done with: up to 16 MiB back before the run
  if (const auto apart = CheckOutputsApart(options, messages); !apart) return Fail(apart.Reason());

  // Every output is made ready before anything runs; none is touched yet.
  const auto output = [messages](OutputIndex i) {
    return OutputFile(std::string(MessageText(kOutputKinds[i].kind, messages)), messages);
  };
  std::array<OutputFile, kOutputCount> output_files{output(kTrace), output(kPng), output(kCsv)};
  std::array<OutputFile*, kOutputCount> files{};
  for (std::size_t i = 0; i < kOutputCount; ++i) files[i] = &output_files[i];
  // Every failure from here on also names any new file left behind.
  const auto fail = [&files](const std::string& line) { return Fail(line + NewFilesKept(files)); };
  for (std::size_t i = 0; i < kOutputCount; ++i) {
    if (!options.outputs[i]) continue;
    if (const auto opened = files[i]->Open(*options.outputs[i]); !opened) return fail(opened.Reason());
  }

  HeadlessFrontend frontend(std::move(*events), options.fail == "graphics");
  FileTrace trace(*files[kTrace]);
  const bool traced = options.outputs[kTrace].has_value();
  DisplayFaults faults{options.fail == "driver", options.fail == "font"};
  auto program = std::make_unique<Program>(frontend, options.program, traced ? &trace : nullptr, faults);
  std::optional<SetupFile> setups;
  if (options.setups) program->KeepSetupsIn(setups.emplace(*options.setups, messages));
  RunOutcome outcome = program->Run();
  if (traced) trace.Write(FinalTraceLine(outcome));
  if (options.outputs[kPng]) {
    const Result<std::string> png = EncodeScreenPng(program->Screen(), program->Dac());
    if (!png) return fail(files[kPng]->CannotWrite(png.Reason()));
    files[kPng]->Write(*png);
  }
  if (options.outputs[kCsv]) files[kCsv]->Write(CsvOfTable(*program, options.program.extended));

  // Only when all are complete does any take its place, and all do or none.
  for (OutputFile* file : files) {
    if (const auto finished = file->Finish(); !finished) return fail(finished.Reason());
  }
  if (const auto committed = CommitOutputs(files); !committed) return fail(committed.Reason());
  // Every new file is in place, as the exit status says; an old file that
  // could not be removed is only named.
  if (const std::string kept = OldFilesKept(files); !kept.empty()) ReportFailure(kProgramName, kept);
  return outcome.exit_code;
}

}  // namespace
}  // namespace untersetzung

int main(int argc, char** argv) { return untersetzung::Run(argc, argv); }
