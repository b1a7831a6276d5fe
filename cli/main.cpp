// almanix-cli: the calculations of Almanix for scripts (see cli_main.h), in standard C++ with
// no toolkit and no display. The C library's locale is not read from the environment, so its
// messages (strerror) are those of the "C" locale, in English as the program's own.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli_main.h"

namespace {

// Standard output as a buffered stream on file descriptor 1 that leaves the errno of a failed
// write for RunCli to name, and drops what it still holds when it is destroyed: RunCli
// flushes what it completes, so a failed run does not leave its last lines behind. Standard
// error is one too, flushed by RunCli after each line (std::cerr is not used: <iostream>
// builds eight standard streams at start-up).
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int Fd) : fd_(Fd) { setp(buffer_, buffer_ + sizeof buffer_); }

protected:
    int_type overflow(int_type C) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(C, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(C);
            pbump(1);
        }
        return traits_type::not_eof(C);
    }

    int sync() override {
        const char* data = pbase();
        while (data < pptr()) {
            const ssize_t n = ::write(fd_, data, static_cast<std::size_t>(pptr() - data));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return -1;
            data += n;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return 0;
    }

private:
    int fd_;
    char buffer_[1 << 16];
};

// Whether file descriptor Fd is closed. A closed one is held open on /dev/null, so that no
// file the libraries open becomes standard output or error by chance.
bool HoldIfClosed(int Fd) {
    if (::fcntl(Fd, F_GETFD) != -1 || errno != EBADF) return false;
    const int held = ::open("/dev/null", Fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (held != Fd) std::_Exit(1);  // /dev/null cannot be opened: nothing is left to report on
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Before anything opens a file.
    HoldIfClosed(STDIN_FILENO);
    const bool stdoutClosed = HoldIfClosed(STDOUT_FILENO);
    HoldIfClosed(STDERR_FILENO);
    // A closed pipe ends the program as it ends other Unix tools: by SIGPIPE, quietly. A file
    // grown beyond the size limit fails its write (EFBIG) instead of ending the program, so
    // that the temporary file of --output is removed.
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv, argv + argc);
    DescriptorBuffer outBuffer(STDOUT_FILENO);
    std::ostream out(&outBuffer);
    DescriptorBuffer errBuffer(STDERR_FILENO);
    std::ostream err(&errBuffer);
    almanix::cli::RunLimits limits;
    limits.StandardOutputClosed = stdoutClosed;
    const int status = almanix::cli::RunCli(arguments, out, err, limits);
    err.flush();
    return status;
}
