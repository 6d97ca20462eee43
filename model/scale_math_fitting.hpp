// Fits of one or two step sizes (a generator, an equal step) such that given whole numbers of
// steps reproduce given interval sizes as closely as possible: least squares and minimax
// (Chebyshev) optima for targets with weights, an exact minimax search for one step, and the
// equal step that best fits the degrees of a scale. The minimax fits are linear programs solved
// by Linear_Programming.
//
// Entry i of a fit (the i-th element of each span) is a target size T (i) in octaves, a number of
// steps D (i) that is to make it up, and a weight W (i) >= 0; an entry of weight 0 takes no part
// in the error figures. Steps and Weights must hold an element for every target. Errors are
// Math_Exceptions::ARGUMENT_ERROR with the message "scale_math:N" unless stated. Pure functions.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/indexed_array.hpp"

namespace Scale_Math {

// Period reduction of the one-step fits: each target, given within one period P, is first moved
// by whole periods to where its step count puts it, T (1) serving as the size of one step. A
// period of 1.0e20 leaves the targets as they are.

struct Least_Squares_Result {
    double Step;
    double RMS_Error;
    double Weighted_RMS_Error;
    double Largest_Error;  // signed: the error of the largest magnitude, the first of equal ones
};
// The step minimising the weighted squared errors. "scale_math:1084" when no entry has both a
// weight and steps; "scale_math:1103" for no targets or Steps or Weights too short.
Least_Squares_Result Least_Squares_Fit(double period, std::span<const double> targets,
                                       std::span<const int32_t> steps, std::span<const double> weights);

struct Minimax_Step_Result {
    double Step;
    double RMS_Error;
    double Objective;  // minus the smallest possible largest weighted error
};
// The step minimising the largest weighted error. "scale_math:1162" when the program has no
// solution; CONSTRAINT_ERROR for no targets or Steps or Weights too short.
Minimax_Step_Result Minimax_Step_Fit(double period, std::span<const double> targets,
                                     std::span<const int32_t> steps, std::span<const double> weights);

struct Fit_Search_Result {
    double Step;
    double Largest_Error;
};
// The exact minimax step without weights or period reduction, found among T (1) / D (1) and the
// points where the error lines of two entries cross. "scale_math:1216" for no targets or Steps
// too short.
Fit_Search_Result Fit_Search(std::span<const double> targets, std::span<const int32_t> steps);

struct Minimax_Fit_Result {
    double First;   // the step counted by D1
    double Second;  // the step counted by D2
    double Objective;
};
// Two steps minimising the largest weighted error of D1 (i) * First + D2 (i) * Second against
// T (i); the first entry takes no part. "scale_math:1311" when the program has no solution;
// CONSTRAINT_ERROR for arrays too short.
Minimax_Fit_Result Minimax_Fit(std::span<const double> targets, std::span<const int32_t> d1,
                               std::span<const int32_t> d2, std::span<const double> weights);

struct Least_Squares_Two_Result {
    double First;
    double Second;
    double Weighted_RMS_Error;
    double Largest_Error;  // a magnitude
};
// Two steps by weighted least squares. "scale_math:1362" when the normal equations are singular
// (no entries too) or an array is too short.
Least_Squares_Two_Result Least_Squares_Fit_Two(std::span<const double> targets, std::span<const int32_t> d1,
                                               std::span<const int32_t> d2, std::span<const double> weights);

struct Equal_Step_Result {
    double Step;
    double RMS_Error;
};
// The least-squares step through the origin of the sizes Values (k) of degrees k = F .. L; NaN
// for both when Values is empty. "scale_math:1381" when some k * k leaves the 32-bit range.
Equal_Step_Result Equal_Step_Fit(const Indexed_Vector<double>& values);

}  // namespace Scale_Math
