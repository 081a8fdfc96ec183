#pragma once
#include <exception>
#include <string>

namespace Game::CorvaneSDK {

/// The message of the exception being handled; call only inside a catch block.
inline std::string CurrentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

} // namespace Game::CorvaneSDK
