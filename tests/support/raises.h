// ExpectRaises<E>(call, message): the test's way of saying "call raises class E with message".
#pragma once

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>

namespace almanix::testing_support {

// The readable name of a class ("almanix::EConvertError").
inline std::string ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : type.name();
}

// Runs call and checks that it raises class E itself (a class derived from E fails too) and
// that what() is exactly message. Failures are reported at the caller's line. Returns whether
// both held, so that a sweep can stop at its first fault: ASSERT_TRUE(ExpectRaises<E>(...)).
template <class E, class Call>
bool ExpectRaises(Call&& call, std::string_view message,
                  std::source_location where = std::source_location::current()) {
    try {
        call();
    } catch (const E& e) {
        bool held = true;
        if (typeid(e) != typeid(E)) {
            ADD_FAILURE_AT(where.file_name(), where.line())
                << "raised " << ClassName(typeid(e)) << ", expected " << ClassName(typeid(E));
            held = false;
        }
        if (std::string_view(e.what()) != message) {
            ADD_FAILURE_AT(where.file_name(), where.line())
                << "message \"" << e.what() << "\", expected \"" << message << '"';
            held = false;
        }
        return held;
    } catch (const std::exception& e) {
        ADD_FAILURE_AT(where.file_name(), where.line())
            << "raised " << ClassName(typeid(e)) << " with message \"" << e.what()
            << "\", expected " << ClassName(typeid(E)) << " with \"" << message << '"';
        return false;
    }
    ADD_FAILURE_AT(where.file_name(), where.line())
        << "no exception, expected " << ClassName(typeid(E)) << " with \"" << message << '"';
    return false;
}

}  // namespace almanix::testing_support
