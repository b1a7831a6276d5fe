// Checked output of almanix-cli: every write to standard output or to a file is checked. With
// --output the target is opened before anything is computed, and written as a shell redirect
// would write it, without ever harming it: a regular file appears only when complete (a
// temporary file in its folder, renamed over it), a FIFO, device or socket is written
// directly, a symbolic link is followed. Sink renders the records of a command into a Target.
#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/record.h"
#include "cli/zone.h"

namespace almanix::cli {

// A failed write: "cannot write standard output: No space left on device" or "cannot write
// 'out/moon.png': No such file or directory". BrokenPipe: the reader of standard output has
// gone (EPIPE), which ends the program quietly.
class WriteError : public std::runtime_error {
public:
    WriteError(const std::string& Message, bool BrokenPipe)
        : std::runtime_error(Message), BrokenPipe(BrokenPipe) {}
    bool BrokenPipe;
};

// Where the output goes. Write and Flush raise WriteError; MaxBytes is a cap beyond which a
// write fails as on a full device (the fuzz target runs long ranges with it).
class Target {
public:
    virtual ~Target() = default;
    virtual void Write(std::string_view Bytes) = 0;
    // Hands what is buffered to the system (standard output) or does nothing (a file).
    virtual void Flush() = 0;
    // The output is complete: flushes it, or renames the temporary file over the file.
    virtual void Commit() = 0;
};

// Standard output as a std::ostream. Each Write is one whole record (or header, or event):
// it is held here and handed to the stream at Flush, or when 64 KiB are held, so that the
// stream never holds part of a record when a run fails and the output ends at a record
// boundary. A failure's reason is the errno that the failing write left (the stream main()
// builds on file descriptor 1 keeps it); without one, "write error".
class StreamTarget : public Target {
public:
    StreamTarget(std::ostream& Stream, std::uint64_t MaxBytes);
    void Write(std::string_view Bytes) override;
    void Flush() override;
    void Commit() override { Flush(); }

private:
    [[noreturn]] void Fail(int Error) const;
    std::ostream& stream_;
    std::string held_;
    std::uint64_t maxBytes_, written_ = 0;
};

// The target of --output FILE, opened at once so that whatever can be found wrong with it is
// found before the computation: "-" is Stdout; a symbolic link is followed to its final
// target (which a run replaces or writes; the link stays); a directory, a missing folder, a
// file or folder the user may not write raise WriteError. An existing FIFO, device or socket
// is opened for writing (a FIFO waits for its reader, as with a shell redirect) and written
// directly. Anything else is written to a temporary file ".NAME.XXXXXX" beside the final
// target and renamed over it when complete: a replaced file keeps its mode and, when the
// program runs as root, its owner and group. The temporary file is removed on every failure
// and on every signal whose default action ends the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT,
// SIGUSR1, SIGALRM, ...), which then ends it with 128 + the signal.
std::unique_ptr<Target> OpenOutput(const std::string& File, std::ostream& Stdout,
                                   std::uint64_t MaxBytes);

enum class Format { Text, Json, Csv };

// Where a command's output goes, rendered in the format asked for and written through a
// checked Target record by record. The CSV header and the title of a text table come before
// the first record (or at Finish when there is none), so that a command that fails before
// its first record writes nothing. What is written is handed on at least every 100 ms.
class Sink {
public:
    Sink(Target& Out, Format F, const Zone& In, std::ostream& Err);

    const Zone& In() const { return zone_; }
    Format Fmt() const { return format_; }

    // The layout of the records that follow: their CSV columns (also the listing of a single
    // record) and, for the text format, a table (empty: a listing per record).
    void Layout(const ColumnList& Columns, const std::vector<TextColumn>& Table = {});
    void Add(const Record& R);
    // A record already rendered in the format of the sink (a row of CSV, a JSON line, a row
    // of the table or a listing), written as Add writes a record.
    void AddRendered(std::string_view Bytes);
    // Text or bytes written as they are, whatever the format.
    void Bytes(std::string_view Bytes);
    // A warning line on standard error: "almanix-cli: TEXT".
    void Warn(std::string_view Text);
    // The output is complete (Target::Commit).
    void Finish();

private:
    void Start();
    void Written();
    Target& out_;
    Format format_;
    const Zone& zone_;
    std::ostream& err_;
    ColumnList columns_;
    std::vector<TextColumn> table_;
    bool started_ = false;
    int records_ = 0;
    std::chrono::steady_clock::time_point flushed_;
};

}  // namespace almanix::cli
