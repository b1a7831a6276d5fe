// Checked output of almanix-cli: every write to standard output or to a file is checked, and a
// file named with --output appears only when complete (written to a temporary file in the same
// folder, then renamed over it).
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>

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
    virtual void Write(const QByteArray& Bytes) = 0;
    // Hands what is buffered to the system (standard output) or does nothing (a file).
    virtual void Flush() = 0;
    // The output is complete: flushes it, or renames the temporary file over the file.
    virtual void Commit() = 0;
};

// Standard output as a std::ostream. A failure's reason is the errno that the failing write
// left (the stream main() builds on file descriptor 1 keeps it); without one, "write error".
class StreamTarget : public Target {
public:
    StreamTarget(std::ostream& Stream, std::uint64_t MaxBytes);
    void Write(const QByteArray& Bytes) override;
    void Flush() override;
    void Commit() override { Flush(); }

private:
    [[noreturn]] void Fail(int Error) const;
    std::ostream& stream_;
    std::uint64_t maxBytes_, written_ = 0;
};

// A file written through a temporary file in its folder (".NAME.XXXXXX"), renamed over File by
// Commit. Until then File is untouched; the destructor removes an uncommitted temporary file.
// A new file gets the mode 0666 less the umask; an existing one keeps its mode.
class FileTarget : public Target {
public:
    FileTarget(const QString& File, std::uint64_t MaxBytes);
    ~FileTarget() override;
    FileTarget(const FileTarget&) = delete;
    FileTarget& operator=(const FileTarget&) = delete;
    void Write(const QByteArray& Bytes) override;
    void Flush() override {}
    void Commit() override;

private:
    [[noreturn]] void Fail(int Error) const;
    void Drain();
    QString name_;
    std::string path_, temp_;
    int fd_ = -1;
    QByteArray buffer_;
    std::uint64_t maxBytes_, written_ = 0;
};

}  // namespace almanix::cli
