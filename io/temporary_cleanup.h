// Temporary files that must not outlive the program. A program that wants them removed when a
// signal ends it (Ctrl-C, kill, a closed pipe) calls RemoveTemporariesOnSignals once; the
// handler only unlinks the paths noted here, which is safe inside a signal handler, and then
// lets the signal end the program as it would have.
#pragma once

// Notes a temporary file. Returns its slot, or -1 when no slot is free or the path is too long
// to be noted (the caller then does not create the file).
int NoteTemporary(const char* path);

// The file at `slot` is gone or in place: it is no longer removed on a signal.
void ForgetTemporary(int slot);

// Installs the handler for SIGINT, SIGTERM, SIGHUP and SIGPIPE; a signal that was ignored when
// the program started stays ignored.
void RemoveTemporariesOnSignals();
