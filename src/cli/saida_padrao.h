#pragma once
// What a command wrote to standard output must have reached it: a full disk
// or a closed pipe is an error, not a silent loss.
namespace vestrana::cli {

// Flushes standard output; throws AppError when any write to it failed.
void ConfirmaSaidaPadrao();

}  // namespace vestrana::cli
