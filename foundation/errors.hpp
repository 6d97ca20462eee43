// Named errors. Every failure in Orvel is an exception derived from Orvel_Error; each error has a
// full name (the family and the error in capitals, "MATH_EXCEPTIONS.LEXICAL_ERROR") and a message
// that names the raising unit and point ("rational_math_lib:144"). Callers catch by type and never
// look at the message; the command interpreter reports by full name.
#pragma once

#include <exception>
#include <string>

class Orvel_Error : public std::exception {
public:
    Orvel_Error(std::string full_name, std::string message)
        : full_name_(std::move(full_name)), message_(std::move(message)) {}

    // The full name, such as "SCALE_BOUNDED.OVERFLOW".
    const std::string& Full_Name() const noexcept { return full_name_; }
    // The message text, such as "scale_bounded:343"; empty for the general errors.
    const std::string& Message() const noexcept { return message_; }
    // The message when there is one, else the full name.
    const char* what() const noexcept override {
        return message_.empty() ? full_name_.c_str() : message_.c_str();
    }

private:
    std::string full_name_;
    std::string message_;
};

// Declares the error class Name with the full name Full (a string literal), derived from Base.
#define ORVEL_ERROR_FROM(Name, Base, Full)                                     \
    class Name : public Base {                                                 \
    public:                                                                    \
        explicit Name(std::string message = {}) : Base(Full, std::move(message)) {} \
    protected:                                                                 \
        Name(std::string full_name, std::string message)                       \
            : Base(std::move(full_name), std::move(message)) {}                \
    }

// Declares the error class Name with the full name Full, derived from Orvel_Error.
#define ORVEL_ERROR(Name, Full) ORVEL_ERROR_FROM(Name, Orvel_Error, Full)

// Errors of parsing and arithmetic.
namespace Math_Exceptions {
ORVEL_ERROR(LEXICAL_ERROR, "MATH_EXCEPTIONS.LEXICAL_ERROR");
ORVEL_ERROR(COMPUTE_ERROR, "MATH_EXCEPTIONS.COMPUTE_ERROR");
ORVEL_ERROR(ARGUMENT_ERROR, "MATH_EXCEPTIONS.ARGUMENT_ERROR");
}  // namespace Math_Exceptions

// Errors of files.
namespace Persist_Exceptions {
ORVEL_ERROR(OPEN_ERROR, "PERSIST_EXCEPTIONS.OPEN_ERROR");
ORVEL_ERROR(DISK_ERROR, "PERSIST_EXCEPTIONS.DISK_ERROR");
ORVEL_ERROR(INVALID_FILE_DATA, "PERSIST_EXCEPTIONS.INVALID_FILE_DATA");
// Declared for a failed modification of a stored file; nothing raises it.
ORVEL_ERROR(MODIFY_ERROR, "PERSIST_EXCEPTIONS.MODIFY_ERROR");
}  // namespace Persist_Exceptions

// Errors of the bracketed root search.
namespace Roots {
ORVEL_ERROR(ROOT_NOT_FOUND, "ROOTS.ROOT_NOT_FOUND");
ORVEL_ERROR(ITERATIONS_EXCEEDED, "ROOTS.ITERATIONS_EXCEEDED");
}  // namespace Roots

// Errors of the elementary real functions outside their domain.
namespace Numerics {
ORVEL_ERROR(ARGUMENT_ERROR, "NUMERICS.ARGUMENT_ERROR");
}  // namespace Numerics

// General errors of checked arithmetic, bounded texts and text files.
ORVEL_ERROR(CONSTRAINT_ERROR, "CONSTRAINT_ERROR");
ORVEL_ERROR(LENGTH_ERROR, "LENGTH_ERROR");
ORVEL_ERROR(NAME_ERROR, "NAME_ERROR");
ORVEL_ERROR(USE_ERROR, "USE_ERROR");
ORVEL_ERROR(DEVICE_ERROR, "DEVICE_ERROR");
ORVEL_ERROR(END_ERROR, "END_ERROR");
ORVEL_ERROR(DATA_ERROR, "DATA_ERROR");
ORVEL_ERROR(LAYOUT_ERROR, "LAYOUT_ERROR");

// The message of a raising point: unit name, a colon and the point's number ("scale_bounded:343").
std::string Raise_Point(const char* unit, int number);
// The message of a raising point inside a template instance:
// "integer_math_lib:137 instantiated at integer_math:3".
std::string Raise_Point(const char* unit, int number, const char* instance_unit, int instance_number);
