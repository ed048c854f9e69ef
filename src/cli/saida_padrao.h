#pragma once
// What a command wrote to standard output must have reached it: a full disk
// or a closed pipe is an error, not a silent loss.
namespace vestrana::cli {

// What a failed write to standard output is told with.
extern const char* const kSaidaIncompleta;

// Flushes standard output; throws AppError when any write to it failed.
void ConfirmaSaidaPadrao();

}  // namespace vestrana::cli
