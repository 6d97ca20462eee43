/*
 * Builds raising-point messages; the template form calls the plain one twice, so both halves share
 * one format.
 */
#include "foundation/errors.hpp"

std::string Raise_Point(const char* unit, int number) {
    return std::string(unit) + ":" + std::to_string(number);
}

std::string Raise_Point(const char* unit, int number, const char* instance_unit, int instance_number) {
    return Raise_Point(unit, number) + " instantiated at " + Raise_Point(instance_unit, instance_number);
}
