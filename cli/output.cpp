#include "cli/output.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

namespace almanix::cli {

namespace {

constexpr qsizetype FileChunk = 1 << 16;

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

void StreamTarget::Write(const QByteArray& Bytes) {
    const auto size = static_cast<std::uint64_t>(Bytes.size());
    if (size > maxBytes_ - written_) Fail(ENOSPC);
    written_ += size;
    errno = 0;
    stream_.write(Bytes.constData(), static_cast<std::streamsize>(Bytes.size()));
    if (!stream_) Fail(errno);
}

void StreamTarget::Flush() {
    errno = 0;
    stream_.flush();
    if (!stream_) Fail(errno);
}

// ---- A file ------------------------------------------------------------------------------

FileTarget::FileTarget(const QString& File, std::uint64_t MaxBytes)
    : name_(File), path_(QFile::encodeName(File).toStdString()), maxBytes_(MaxBytes) {
    const std::size_t slash = path_.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    temp_ = folder + "." + base + ".XXXXXX";
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0) Fail(errno);
    struct stat existing {};
    const mode_t mode =
        ::stat(path_.c_str(), &existing) == 0 ? existing.st_mode & 07777 : NewFileMode();
    ::fchmod(fd_, mode);
}

FileTarget::~FileTarget() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temp_.c_str());
    }
}

void FileTarget::Fail(int Error) const {
    throw WriteError("cannot write '" + name_.toStdString() + "': " + Reason(Error), false);
}

void FileTarget::Drain() {
    if (const int error =
            WriteAll(fd_, buffer_.constData(), static_cast<std::size_t>(buffer_.size())))
        Fail(error);
    buffer_.clear();
}

void FileTarget::Write(const QByteArray& Bytes) {
    const auto size = static_cast<std::uint64_t>(Bytes.size());
    if (size > maxBytes_ - written_) Fail(ENOSPC);
    written_ += size;
    buffer_ += Bytes;
    if (buffer_.size() >= FileChunk) Drain();
}

void FileTarget::Commit() {
    Drain();
    const int fd = fd_;
    fd_ = -1;
    // The data reaches the disk before the name does, so that the file is never seen empty
    // after a crash, and a file system that reports a full disk only then is caught here.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // EINVAL: cannot be synced
    if (!synced) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp_.c_str());
        Fail(error);
    }
    if (::close(fd) != 0 || ::rename(temp_.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp_.c_str());
        Fail(error);
    }
}

}  // namespace almanix::cli
