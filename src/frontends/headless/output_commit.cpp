#include "frontends/headless/output_commit.h"

#include "frontends/headless/temporary_files.h"

namespace untersetzung {
namespace {

// Undoes the first `placed` outputs, last first; the one that failed to be
// placed undid itself. Nothing here allocates memory, so that running out
// cannot end the runner halfway.
CommitFailure Undo(std::span<OutputFile* const> outputs, std::size_t placed, std::size_t failed,
                   CommitFailure&& failure) {
  failure.failed = failed;
  for (std::size_t i = placed; i-- > 0;) {
    if (!outputs[i]->PutBack()) failure.not_restored.push_back(i);
  }
  if (failed >= placed && !outputs[failed]->Restored()) failure.not_restored.push_back(failed);
  return std::move(failure);
}

}  // namespace

std::optional<CommitFailure> CommitOutputs(std::span<OutputFile* const> outputs) {
  CommitFailure failure{0, {}};
  failure.not_restored.reserve(outputs.size() + 1);
  const HeldSignals held;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (!outputs[i]->Place()) return Undo(outputs, i, i, std::move(failure));
  }
  // The new names on the disk before the old files go, so that a failure
  // there can still put them back.
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    bool synced = false;
    for (std::size_t j = 0; j < i; ++j) synced = synced || outputs[j]->SharesFolderWith(*outputs[i]);
    if (!synced && !outputs[i]->SyncFolder()) return Undo(outputs, outputs.size(), i, std::move(failure));
  }
  for (OutputFile* output : outputs) output->DropKept();
  return std::nullopt;
}

}  // namespace untersetzung
