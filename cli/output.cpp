#include "cli/output.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <ostream>
#include <vector>

namespace almanix::cli {

namespace {

constexpr std::size_t FileChunk = 1 << 16;

std::string Reason(int Error) {
    return Error != 0 ? std::strerror(Error) : "write error";
}

// Writes all of Data to Fd, again after an interrupted call. Returns 0 or the errno.
int WriteAll(int Fd, const char* Data, std::size_t Size) {
    while (Size > 0) {
        const ssize_t n = ::write(Fd, Data, Size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        Data += n;
        Size -= static_cast<std::size_t>(n);
    }
    return 0;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

// ---- Standard output ---------------------------------------------------------------------

StreamTarget::StreamTarget(std::ostream& Stream, std::uint64_t MaxBytes)
    : stream_(Stream), maxBytes_(MaxBytes) {}

void StreamTarget::Fail(int Error) const {
    throw WriteError("cannot write standard output: " + Reason(Error), Error == EPIPE);
}

void StreamTarget::Write(std::string_view Bytes) {
    const auto size = static_cast<std::uint64_t>(Bytes.size());
    if (size > maxBytes_ - written_) Fail(ENOSPC);
    written_ += size;
    held_ += Bytes;
    if (held_.size() >= FileChunk) Flush();
}

void StreamTarget::Flush() {
    errno = 0;
    stream_.write(held_.data(), static_cast<std::streamsize>(held_.size()));
    held_.clear();
    if (stream_) stream_.flush();
    if (!stream_) Fail(errno);
}

namespace {

// ---- Signals while a temporary file exists ------------------------------------------------

// Every signal whose default action ends the program removes the temporary file, then ends
// the program with 128 + the signal (SIGXFSZ is ignored, see main.cpp; SIGKILL and SIGSTOP
// cannot be caught). The handler reads a name stored before it is installed and calls only
// unlink and _exit, which are async-signal-safe; the signals are blocked while the name
// changes.
const std::vector<int>& CleanupSignals() {
    static const std::vector<int> signals = [] {
        std::vector<int> all{SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                             SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                             SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
#ifdef SIGSTKFLT
        all.push_back(SIGSTKFLT);
#endif
        for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) all.push_back(s);
        return all;
    }();
    return signals;
}
char PendingTemp[PATH_MAX + 1];
struct sigaction Previous[NSIG];

extern "C" void RemoveTempAndExit(int Signal) {
    ::unlink(PendingTemp);
    ::_exit(128 + Signal);
}

// The cleanup signals blocked for the life of the object.
class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (const int s : CleanupSignals()) sigaddset(&set, s);
        ::pthread_sigmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t old_;
};

// With the signals blocked: Temp is the file to remove on a signal.
void Arm(const std::string& Temp) {
    Temp.copy(PendingTemp, PATH_MAX);
    PendingTemp[std::min<std::size_t>(Temp.size(), PATH_MAX)] = '\0';
    struct sigaction action {};
    action.sa_handler = RemoveTempAndExit;
    sigemptyset(&action.sa_mask);
    for (const int s : CleanupSignals()) sigaddset(&action.sa_mask, s);
    // A signal ignored from the start (nohup, a background job of a script) stays ignored.
    for (const int s : CleanupSignals())
        if (::sigaction(s, nullptr, &Previous[s]) == 0 && Previous[s].sa_handler != SIG_IGN)
            ::sigaction(s, &action, nullptr);
}

// With the signals blocked: no file to remove any more.
void Disarm() {
    for (const int s : CleanupSignals()) ::sigaction(s, &Previous[s], nullptr);
    PendingTemp[0] = '\0';
}

[[noreturn]] void FailOn(const std::string& Name, int Error, bool BrokenPipe = false) {
    throw WriteError("cannot write '" + Name + "': " + Reason(Error), BrokenPipe);
}

// ---- A FIFO, device or socket: written directly -------------------------------------------

class DescriptorTarget : public Target {
public:
    DescriptorTarget(int Fd, const std::string& Name, std::uint64_t MaxBytes)
        : fd_(Fd), name_(Name), maxBytes_(MaxBytes) {}
    ~DescriptorTarget() override { ::close(fd_); }
    DescriptorTarget(const DescriptorTarget&) = delete;
    DescriptorTarget& operator=(const DescriptorTarget&) = delete;

    void Write(std::string_view Bytes) override {
        const auto size = static_cast<std::uint64_t>(Bytes.size());
        if (size > maxBytes_ - written_) FailOn(name_, ENOSPC);
        written_ += size;
        buffer_.append(Bytes);
        if (buffer_.size() >= FileChunk) Flush();
    }
    void Flush() override {
        if (const int error = WriteAll(fd_, buffer_.data(), buffer_.size()))
            FailOn(name_, error, error == EPIPE);
        buffer_.clear();
    }
    void Commit() override { Flush(); }

private:
    int fd_;
    std::string name_;
    std::string buffer_;
    std::uint64_t maxBytes_, written_ = 0;
};

// ---- A regular file: through a temporary file ----------------------------------------------

// A file written through a temporary file beside it (".NAME.XXXXXX"), renamed over Path by
// Commit. Until then Path is untouched; the destructor removes an uncommitted temporary file.
class FileTarget : public Target {
public:
    // Existing: the file's status when it exists (its mode, owner and group are kept).
    FileTarget(const std::string& Path, const std::string& Name, const struct stat* Existing,
               std::uint64_t MaxBytes);
    ~FileTarget() override;
    FileTarget(const FileTarget&) = delete;
    FileTarget& operator=(const FileTarget&) = delete;
    void Write(std::string_view Bytes) override;
    void Flush() override {}
    void Commit() override;

private:
    [[noreturn]] void Fail(int Error) const { FailOn(name_, Error); }
    void Drain();
    void Remove();
    std::string name_;
    std::string path_, temp_;
    int fd_ = -1;
    bool pending_ = false;  // the temporary file exists
    std::string buffer_;
    std::uint64_t maxBytes_, written_ = 0;
};

FileTarget::FileTarget(const std::string& Path, const std::string& Name,
                       const struct stat* Existing, std::uint64_t MaxBytes)
    : name_(Name), path_(Path), maxBytes_(MaxBytes) {
    const std::size_t slash = path_.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    temp_ = folder + "." + base + ".XXXXXX";
    if (temp_.size() > PATH_MAX) Fail(ENAMETOOLONG);
    {
        const SignalsBlocked blocked;
        fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
        if (fd_ < 0) Fail(errno);
        pending_ = true;
        Arm(temp_);
    }
    if (Existing != nullptr) {
        // The owner first: a change of owner clears the set-user-ID and set-group-ID bits.
        if (::geteuid() == 0 && ::fchown(fd_, Existing->st_uid, Existing->st_gid) != 0) {
            const int error = errno;
            Remove();
            Fail(error);
        }
        ::fchmod(fd_, Existing->st_mode & 07777);
    } else {
        ::fchmod(fd_, NewFileMode());
    }
}

FileTarget::~FileTarget() {
    Remove();
}

void FileTarget::Remove() {
    const SignalsBlocked blocked;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (pending_) {
        ::unlink(temp_.c_str());
        pending_ = false;
        Disarm();
    }
}

void FileTarget::Drain() {
    if (const int error = WriteAll(fd_, buffer_.data(), buffer_.size())) Fail(error);
    buffer_.clear();
}

void FileTarget::Write(std::string_view Bytes) {
    const auto size = static_cast<std::uint64_t>(Bytes.size());
    if (size > maxBytes_ - written_) Fail(ENOSPC);
    written_ += size;
    buffer_.append(Bytes);
    if (buffer_.size() >= FileChunk) Drain();
}

void FileTarget::Commit() {
    Drain();
    // The data reaches the disk before the name does, so that the file is never seen empty
    // after a crash, and a file system that reports a full disk only then is caught here.
    if (::fsync(fd_) != 0 && errno != EINVAL) Fail(errno);  // EINVAL: cannot be synced
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno);
    const SignalsBlocked blocked;
    if (::rename(temp_.c_str(), path_.c_str()) != 0) Fail(errno);
    pending_ = false;
    Disarm();
}

// The final target of Path: symbolic links followed (as open() follows them), each relative
// one from its own folder. Path itself when it is not a link or does not exist.
std::string FinalTarget(std::string Path, const std::string& Name) {
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(Path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return Path;
        if (links == 40) FailOn(Name, ELOOP);
        char link[PATH_MAX + 1];
        const ssize_t size = ::readlink(Path.c_str(), link, PATH_MAX);
        if (size < 0) FailOn(Name, errno);
        const std::string target(link, static_cast<std::size_t>(size));
        const std::size_t slash = Path.rfind('/');
        if (target.starts_with('/') || slash == std::string::npos)
            Path = target;
        else
            Path = Path.substr(0, slash + 1) + target;
    }
}

}  // namespace

std::unique_ptr<Target> OpenOutput(const std::string& File, std::ostream& Stdout,
                                   std::uint64_t MaxBytes) {
    if (File == "-") return std::make_unique<StreamTarget>(Stdout, MaxBytes);
    const std::string& given = File;
    if (given.ends_with('/')) FailOn(File, EISDIR);
    const std::string path = FinalTarget(given, File);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) FailOn(File, errno);
        return std::make_unique<FileTarget>(path, File, nullptr, MaxBytes);
    }
    if (S_ISDIR(status.st_mode)) FailOn(File, EISDIR);
    if (!S_ISREG(status.st_mode)) {
        // As a shell redirect opens it; no O_TRUNC, which a FIFO or device ignores anyway.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) FailOn(File, errno);
        return std::make_unique<DescriptorTarget>(fd, File, MaxBytes);
    }
    // A file the user may not write is refused, as a shell would refuse it.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) FailOn(File, errno);
    return std::make_unique<FileTarget>(path, File, &status, MaxBytes);
}

// ---- Sink ----------------------------------------------------------------------------------

Sink::Sink(Target& Out, Format F, const Zone& In, std::ostream& Err)
    : out_(Out), format_(F), zone_(In), err_(Err), flushed_(std::chrono::steady_clock::now()) {}

void Sink::Layout(const ColumnList& Columns, const std::vector<TextColumn>& Table) {
    columns_ = Columns;
    table_ = Table;
}

void Sink::Start() {
    if (started_) return;
    started_ = true;
    if (format_ == Format::Csv) out_.Write(CsvHeader(columns_));
    if (format_ == Format::Text && !table_.empty()) out_.Write(TableTitle(table_));
}

void Sink::Written() {
    // The first record at once, then at least every 100 ms.
    const auto now = std::chrono::steady_clock::now();
    if (records_++ == 0 || now - flushed_ >= std::chrono::milliseconds(100)) {
        out_.Flush();
        flushed_ = now;
    }
}

void Sink::Add(const Record& R) {
    Start();
    std::string text;
    switch (format_) {
        case Format::Json:
            text = JsonLine(R);
            break;
        case Format::Csv:
            text = CsvRow(columns_, R);
            break;
        case Format::Text:
            if (!table_.empty())
                text = TableRow(table_, R);
            else
                text = (records_ > 0 ? "\n" : "") + ListingText(columns_, R);
            break;
    }
    out_.Write(text);
    Written();
}

void Sink::AddRendered(std::string_view Bytes) {
    Start();
    if (format_ == Format::Text && table_.empty() && records_ > 0)
        out_.Write(std::string_view("\n"));
    out_.Write(Bytes);
    Written();
}

void Sink::Bytes(std::string_view Bytes) {
    started_ = true;  // no header
    out_.Write(Bytes);
    Written();
}

void Sink::Warn(std::string_view Text) {
    const std::string line = "almanix-cli: " + std::string(Text) + '\n';
    err_.write(line.data(), static_cast<std::streamsize>(line.size()));
    err_.flush();
}

void Sink::Finish() {
    Start();
    out_.Commit();
}

}  // namespace almanix::cli
