// The whole of almanix-cli as one call: parses a command line, runs the command and writes
// what the program prints, without ending the process. Callable again and again in one
// process (the fuzz target does): it keeps no state between calls.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <vector>

namespace almanix::cli {

// Limits for a run in-process: output beyond MaxOutputBytes (to standard output or to a
// --output file) fails as on a full device. The fuzz target caps long ranges with it.
// StandardOutputClosed: file descriptor 1 was closed when the program started (main() holds
// it open on /dev/null so that nothing else takes it); output meant for it then fails with
// "standard output is closed" before anything is computed.
struct RunLimits {
    std::uint64_t MaxOutputBytes = std::numeric_limits<std::uint64_t>::max();
    bool StandardOutputClosed = false;
};

// Arguments as main() receives them (bytes, UTF-8 expected): the program first, then the
// command word, its arguments and options. Writes the command's output (UTF-8) to Out, or
// with --output FILE to FILE (OpenOutput; "-" is Out), and warnings and the one-line error
// message, "almanix-cli: ...", to Err. Returns the exit status: 0 done; 1 an invalid
// argument, a date the calculation rejects, a failed write, a fault of the environment (an
// unreadable time zone), or an unexpected failure such as running out of memory; 2 a usage
// error. While a temporary file of --output exists, SIGINT, SIGTERM and SIGHUP remove it and
// end the process with 128 + the signal. A reader of Out that has gone (EPIPE) ends the run
// quietly with 1. Every write to Out is checked: the reason of a failure is the errno the
// failing write left. The usage line of a command's help names the program as the first
// argument does.
int RunCli(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err,
           RunLimits Limits = {});

}  // namespace almanix::cli
