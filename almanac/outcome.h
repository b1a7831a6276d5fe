// TOutcome: a value computed ahead of its use, or the error its computation raised, kept to be
// raised again where the value is read. The views of a day and of the Moon compute every field
// at once; a window that writes its fields in order then stops at the same field, with the same
// error, as when it computed each field as it wrote it.
#pragma once

#include <exception>
#include <utility>

namespace almanix {

template <class T>
class TOutcome {
public:
    TOutcome() = default;

    // Given:    Compute   a callable returning T
    // Returned: its value, or the error it raised (any exception), kept
    template <class F>
    static TOutcome Of(F&& Compute) {
        TOutcome outcome;
        try {
            outcome.value_ = std::forward<F>(Compute)();
        } catch (...) {
            outcome.error_ = std::current_exception();
        }
        return outcome;
    }

    bool Ok() const { return !error_; }
    // The value; raises the kept error again when there is one.
    const T& Get() const {
        if (error_) std::rethrow_exception(error_);
        return value_;
    }
    std::exception_ptr Error() const { return error_; }

private:
    T value_{};
    std::exception_ptr error_;
};

}  // namespace almanix
