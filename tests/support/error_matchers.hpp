// Test helpers for named errors: assert that a statement raises an error of a given type with
// a given message.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/errors.hpp"

// Runs Statement and checks that it raises Error_Type whose message is Expected_Message.
#define EXPECT_ORVEL_ERROR(Statement, Error_Type, Expected_Message)                     \
    do {                                                                             \
        try {                                                                        \
            (void)(Statement);                                                       \
            ADD_FAILURE() << #Statement " raised nothing, expected " #Error_Type;     \
        } catch (const Error_Type& orvel_error_caught) {                             \
            EXPECT_EQ(orvel_error_caught.Message(), std::string(Expected_Message))    \
                << #Statement;                                                       \
        } catch (const Orvel_Error& orvel_error_other) {                             \
            ADD_FAILURE() << #Statement " raised " << orvel_error_other.Full_Name()   \
                          << " (" << orvel_error_other.Message() << "), expected " #Error_Type; \
        }                                                                            \
    } while (false)
