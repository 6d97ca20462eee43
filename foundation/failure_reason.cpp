#include "foundation/failure_reason.hpp"

#include <cstring>

namespace Failure_Reason {

std::string Raise_Point_Because(const char* unit, int number, int error) {
    return Raise_Point(unit, number) + ": " + std::strerror(error);
}

std::string Reason_Of(const Orvel_Error& failure) {
    const std::string& message = failure.Message();
    const size_t colon = message.find(": ");
    return colon == std::string::npos ? std::string() : message.substr(colon + 2);
}

std::string Detail_Of(const Orvel_Error& failure) {
    const std::string reason = Reason_Of(failure);
    return reason.empty() ? reason : ": " + reason;
}

}  // namespace Failure_Reason
