#pragma once

// The one way to report a failure the program cannot recover from (a failed
// allocation in the board model or the group evaluation). Never returns.

// Shows the formatted message (at most 255 characters) to the user, modally,
// with the caption "Error!". The application installs one once its windows
// exist; with none installed nothing is shown beyond standard error.
using FatalErrorHook = void (*)(const char* message);

void SetFatalErrorHook(FatalErrorHook hook);
FatalErrorHook GetFatalErrorHook();

// Writes "\nError (errno): " or "\nError: ", the message and "\n" to standard
// error, calls the hook, then exits with status -1 (exit handlers run), or at
// once with status 2 when a report is already ending the process.
[[noreturn]] void FatalError(const char* format, ...)
    __attribute__((format(printf, 1, 2)));
