// Program-wide settings that the SET commands change and the listings read: the display
// switches of SET NAME, SET UNIT and SET INDEX, and the parameters of the pitch attribute that
// SET ATTRIBUTE stores beside the attribute itself (the attribute, the interval steps, the
// ET-difference degree and the unit step are kept by the scale desktop).
#pragma once

#include <cstdint>

namespace Scale_Callbacks {

inline bool Show_Interval_Names = true;  // SET NAME: interval names of ratios
inline bool Show_Unit = true;            // SET UNIT: " cents" after cents values
inline bool Show_Index = true;           // SET INDEX: degree labels

inline double Attribute_Factor = 1.0;       // CONVERGENTS, DUODECIMAL, LOG_FRACT, OCTAVE
inline double Multiplication_Factor = 1.0;  // FACTOR, FM_CAR, FM_MOD, RECIPROCAL
inline int32_t Entropy_Parameter = 1500;    // ENTROPY
inline int32_t Other_Scale_Memory = 1;      // OTHER_SCALE
inline int32_t Dissonance_Parameter = 1;    // DISSONANCE: the partials; their amplitudes in the next memory

inline double Weighting_Factor = 1.0;  // SET WEIGHTING: the weighting factor of approximation

// Registers the stores of SET NAME, SET UNIT and SET INDEX.
void Register_Display_Settings();

}  // namespace Scale_Callbacks
