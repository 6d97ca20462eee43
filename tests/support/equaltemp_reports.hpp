// The EQUALTEMP reports as written for a few divisions: the lines of /DATA up to the consistency
// region, the blocks of /MISFIT and the /VAL report. The values were worked out by a separate
// computation of the report's definitions (rounding and all), not taken from Orvel's output.
// The Data_ texts end with the consistency region, the beginning of each report; the later
// sections of 12 divisions stand in their own texts below.
#pragma once

namespace Equaltemp_Reports {

// EQUALTEMP/DATA 12
inline constexpr const char* Data_12 =
    "   1200.0000 cents divided by 12, step = 100.0000 cents\n"
    "Nearest to 5/4    : 4, 400.0000 cents, diff.  0.136862861 steps,  13.6863 cents\n"
    "Nearest to 3/2    : 7, 700.0000 cents, diff. -0.019550009 steps, -1.9550 cents\n"
    "Nearest to 7/4    : 10, 1000.0000 cents, diff.  0.311740935 steps,  31.1741 cents\n"
    "Nearest to 11/8   : 6, 600.0000 cents, diff.  0.486820576 steps,  48.6821 cents\n"
    "Misfit numbers M1-M5  :  3.82203 191.13646 1162.96056 3532.90330 5175.39467\n"
    "Relative errors R1-R5 :   7.8200  31.2826  62.4205  95.4974 108.8201 % of average\n"
    "Highest errors H1-H5  :   3.9100  31.2826  66.2582  98.7259  98.7259 % of half step size\n"
    "Pepper ambiguities 1-5:  0.01994  0.18541  0.49542  0.97484  0.97484\n"
    "TOP errors T1-T5      :   1.2335   5.8944  11.1044  14.0723  14.0723 cents\n"
    "TOP-RMS errors 1-5    :   0.8722   3.4768   6.3161   8.4570   8.9214 cents\n"
    "Combined error factor : 23.2592 (3 - 7)\n"
    "Combined error factor : 23.5650 (3 - 9)\n"
    "Weighted triad dissonance : 6.6475 cents, 0.066475 steps\n"
    "Major triad min/maj third beat ratio :  1.71330\n"
    "Highest harmonic represented consistently     : 10\n"
    "  highest error 9/7 : 4, diff. -0.350840953 steps, -35.0841 cents, level 1\n"
    "Highest harmonic represented uniquely         : 6\n"
    "Highest harm. represented uniquely inv. equiv.: 6\n"
    "  highest error 5/3 : 9, diff.  0.15641287 steps,  15.6413 cents, level 3\n"
    "Consistency levels: 3: 25 5: 3 7: 1 9: 1\n"
    "Diameters         : 3: 6 5: 3 7: 2 9: 2\n"
    "Consistency 10 region : 11.93294 .. 12.08953 tones/octave or\n"
    "                        1191.1129 cents .. 1206.7436 cents\n";

// EQUALTEMP/DATA 13 3/1
inline constexpr const char* Data_13_Of_3 =
    "   1901.9550 cents divided by 13, step = 146.3042 cents, 8.20209 per octave\n"
    "Close 2/1 division: every 3 from 25, step diff. -2.3042 cents\n"
    "Close 2/1 division: every 4 from 33, step diff. -0.8497 cents\n"
    "Close 2/1 division: every 5 from 41, step diff.  0.0372 cents\n"
    "Nearest to 5/4    : 3, 438.9127 cents, diff.  0.359517824 steps,  52.5990 cents\n"
    "Nearest to 3/2    : 5, 731.5212 cents, diff.  0.202086796 steps,  29.5662 cents\n"
    "Nearest to 7/4    : 7, 1024.1296 cents, diff.  0.378004854 steps,  55.3037 cents\n"
    "Nearest to 11/8   : 4, 585.2169 cents, diff.  0.231701987 steps,  33.8990 cents\n"
    "Nearest to 2/1    : 8, 1170.4338 cents, diff. -0.202086796 steps, -29.5662 cents\n"
    "Misfit numbers M1-M5  : 874.15742 3640.80998 6699.31025 7848.45116 9239.57132\n"
    "Relative errors R1-R5 :  80.8347 112.3209 125.2813 117.1311 114.0995 % of average\n"
    "Highest errors H1-H5  :  40.4174  80.8347  80.8347  87.6791  87.6791 % of half step size\n"
    "Pepper ambiguities 1-5:  0.25327  0.67834  0.67834  0.78061  0.78061\n"
    "TOP errors T1-T5      :  29.5662  29.5662  29.5662  29.5662  29.5662 cents\n"
    "TOP-RMS errors 1-5    :  20.9064  17.1472  14.8655  15.0656  14.8762 cents\n"
    "Combined error factor : 91.5805 (3 - 7)\n"
    "Combined error factor : 49.7704 (3 - 6)\n"
    "Weighted triad dissonance : 38.7793 cents, 0.265059 steps\n"
    "Major triad min/maj third beat ratio :  0.66245\n"
    "Highest harmonic represented consistently     : 7\n"
    "  highest error 4/3 : 3, diff. -0.404173593 steps, -59.1323 cents, level 1\n"
    "Highest harmonic represented uniquely         : 4\n"
    "Highest harm. represented uniquely inv. equiv.: 4\n"
    "  highest error 4/3 : 3, diff. -0.404173593 steps, -59.1323 cents, level 1\n"
    "Consistency levels: 2: 2 3: 2 4: 1 5: 1 6: 1 7: 1\n"
    "Diameters         : 3: x 5: 6 7: 3\n"
    "Consistency 7 region  : 8.05098 .. 8.25000 tones/octave or\n"
    "                        1163.6364 cents .. 1192.4011 cents\n";

// EQUALTEMP/DATA 13
inline constexpr const char* Data_13 =
    "   1200.0000 cents divided by 13, step = 92.3077 cents\n"
    "Nearest to 5/4    : 4, 369.2308 cents, diff. -0.185065234 steps, -17.0829 cents\n"
    "Nearest to 3/2    : 8, 738.4615 cents, diff.  0.395487491 steps,  36.5065 cents\n"
    "Nearest to 7/4    : 10, 923.0769 cents, diff. -0.495613987 steps, -45.7490 cents\n"
    "Nearest to 11/8   : 6, 553.8462 cents, diff.  0.027388958 steps,  2.5282 cents\n"
    "Misfit numbers M1-M5  : 1332.72729 1624.55428 3717.52377 3723.91562 3819.14259\n"
    "Relative errors R1-R5 : 158.1950 116.1105 143.4889 110.3556  96.7418 % of average\n"
    "Highest errors H1-H5  :  79.0975  83.8895  99.1228  99.1228  99.7592 % of half step size\n"
    "Pepper ambiguities 1-5:  0.65423  0.72250  0.98261  0.98261  0.99520\n"
    "TOP errors T1-T5      :  23.0331  23.0331  23.0331  23.0331  23.0331 cents\n"
    "TOP-RMS errors 1-5    :  16.2868  13.9601  14.5792  13.0441  11.9562 cents\n"
    "Combined error factor : 80.5463 (3 - 7)\n"
    "Combined error factor : 28.8758 (3 - 3)\n"
    "Second best 3/2   : 7, 646.1538 cents, diff. -0.604512509 steps, -55.8012 cents\n"
    "Weighted triad dissonance : 28.7371 cents, 0.311319 steps\n"
    "Major triad min/maj third beat ratio :  4.75557\n"
    "Best aggregate beating triad : 0 4 7  (synt. comma :-2, Pyth. comma :-7)\n"
    "Best aggregate beating triad min/maj third beat ratio : -3.34543\n"
    "Highest harmonic represented consistently     : 4\n"
    "  highest error 3/2 : 8, diff.  0.395487491 steps,  36.5065 cents, level 1\n"
    "Highest harmonic represented uniquely         : 6\n"
    "Highest harm. represented uniquely inv. equiv.: 6\n"
    "  highest error 5/3 : 10, diff.  0.419447276 steps,  38.7182 cents, level 1\n"
    "Consistency levels: 3: 1\n"
    "Diameters         : 3: 6\n"
    "Consistency 4 region  : 12.93406 .. 13.25000 tones/octave or\n"
    "                        1177.3585 cents .. 1206.1178 cents\n";

// EQUALTEMP/DATA 41
inline constexpr const char* Data_41 =
    "   1200.0000 cents divided by 41, step = 29.2683 cents\n"
    "Nearest to 5/4    : 13, 380.4878 cents, diff. -0.19905189 steps, -5.8259 cents\n"
    "Nearest to 3/2    : 24, 702.4390 cents, diff.  0.01653747 steps,  0.4840 cents\n"
    "Nearest to 7/4    : 33, 965.8537 cents, diff. -0.101551804 steps, -2.9722 cents\n"
    "Nearest to 11/8   : 19, 556.0976 cents, diff.  0.163303636 steps,  4.7796 cents\n"
    "Nearest to 13/8   : 29, 848.7805 cents, diff.  0.281971556 steps,  8.2528 cents\n"
    "Misfit numbers M1-M5  :  0.23428 34.17549 43.00975 65.85451 133.96364\n"
    "Relative errors R1-R5 :   6.6150  43.1179  42.2855  48.0445  60.9933 % of average\n"
    "Highest errors H1-H5  :   3.3075  43.1179  43.1179  72.4711  96.2047 % of half step size\n"
    "Pepper ambiguities 1-5:  0.01682  0.27484  0.27484  0.56827  0.92687\n"
    "TOP errors T1-T5      :   0.3054   2.5091   2.5091   2.5091   2.5091 cents\n"
    "TOP-RMS errors 1-5    :   0.2159   1.4593   1.3702   1.3725   1.5488 cents\n"
    "Combined error factor : 2.9390 (3 - 7)\n"
    "Combined error factor : 11.1682 (3 - 15)\n"
    "Second best 3/2   : 23, 673.1707 cents, diff. -0.98346253 steps, -28.7843 cents\n"
    "Weighted triad dissonance : 2.6208 cents, 0.089543 steps\n"
    "Major triad min/maj third beat ratio :  1.62485\n"
    "Highest harmonic represented consistently     : 16\n"
    "  highest error 13/10 : 16, diff.  0.481023447 steps,  14.0787 cents, level 1\n"
    "Highest harmonic represented uniquely         : 10\n"
    "Highest harm. represented uniquely inv. equiv.: 10\n"
    "  highest error 9/5 : 35, diff.  0.232126831 steps,  6.7940 cents, level 2\n"
    "Consistency levels: 3: 30 5: 2 7: 2 9: 2 11: 1 13: 1 15: 1\n"
    "Diameters         : 3: 20 5: 6 7: 4 9: 3 11: 3 13: 3 15: 2\n"
    "Consistency 16 region : 40.98623 .. 41.08126 tones/octave or\n"
    "                        1197.6263 cents .. 1200.4030 cents\n";

// EQUALTEMP/DATA 12 2/1 8
inline constexpr const char* Data_12_Fifth_8 =
    "   1200.0000 cents divided by 12, step = 100.0000 cents\n"
    "Nearest to 5/4    : 4, 400.0000 cents, diff.  0.136862861 steps,  13.6863 cents\n"
    "Nearest to 3/2    : 7, 700.0000 cents, diff. -0.019550009 steps, -1.9550 cents\n"
    "Used 3/2 as best  : 8, 800.0000 cents, diff.  0.980449991 steps,  98.0450 cents\n"
    "Nearest to 7/4    : 10, 1000.0000 cents, diff.  0.311740935 steps,  31.1741 cents\n"
    "Nearest to 11/8   : 6, 600.0000 cents, diff.  0.486820576 steps,  48.6821 cents\n"
    "Misfit numbers M1-M5  :  3.82203 191.13646 1162.96056 3532.90330 5175.39467\n"
    "Relative errors R1-R5 :   7.8200  31.2826  62.4205  95.4974 108.8201 % of average\n"
    "Highest errors H1-H5  :   3.9100  31.2826  66.2582  98.7259  98.7259 % of half step size\n"
    "Pepper ambiguities 1-5:  0.01994  0.18541  0.49542  0.97484  0.97484\n"
    "TOP errors T1-T5      :   1.2335   5.8944  11.1044  14.0723  14.0723 cents\n"
    "TOP-RMS errors 1-5    :   0.8722   3.4768   6.3161   8.4570   8.9214 cents\n"
    "Combined error factor : 23.2592 (3 - 7)\n"
    "Combined error factor : 23.5650 (3 - 9)\n"
    "Weighted triad dissonance : 64.3015 cents, 0.643015 steps\n"
    "Major triad min/maj third beat ratio : -9.51207\n"
    "Best major triad   : 0 4 7  (synt. comma : 0, Pyth. comma : 0)\n"
    "Best triad min/maj third beat ratio  :  1.71330\n"
    "Highest harmonic represented consistently     : 10\n"
    "  highest error 9/7 : 4, diff. -0.350840953 steps, -35.0841 cents, level 1\n"
    "Highest harmonic represented uniquely         : 6\n"
    "Highest harm. represented uniquely inv. equiv.: 6\n"
    "  highest error 5/3 : 9, diff.  0.15641287 steps,  15.6413 cents, level 3\n"
    "Consistency levels: 3: 25 5: 3 7: 1 9: 1\n"
    "Diameters         : 3: 6 5: 3 7: 2 9: 2\n"
    "Consistency 10 region : 11.93294 .. 12.08953 tones/octave or\n"
    "                        1191.1129 cents .. 1206.7436 cents\n";

// The block of 12 in EQUALTEMP/MISFIT
inline constexpr const char* Misfit_12 =
    "   1200.0000 cents divided by 12, step = 100.0000 cents\n"
    "Misfit numbers M1-M5  :  3.82203 191.13646 1162.96056 3532.90330 5175.39467\n"
    "Relative errors R1-R5 :   7.8200  31.2826  62.4205  95.4974 108.8201 % of average\n"
    "Highest errors H1-H5  :   3.9100  31.2826  66.2582  98.7259  98.7259 % of half step size\n"
    "Pepper ambiguities 1-5:  0.01994  0.18541  0.49542  0.97484  0.97484\n"
    "TOP errors T1-T5      :   1.2335   5.8944  11.1044  14.0723  14.0723 cents\n"
    "TOP-RMS errors 1-5    :   0.8722   3.4768   6.3161   8.4570   8.9214 cents\n"
    "Combined error factor : 23.2592 (3 - 7)\n"
    "Weighted triad dissonance : 6.6475 cents, 0.066475 steps\n";

// The block of 13 in EQUALTEMP/MISFIT
inline constexpr const char* Misfit_13 =
    "   1200.0000 cents divided by 13, step = 92.3077 cents\n"
    "Misfit numbers M1-M5  : 1332.72729 1624.55428 3717.52377 3723.91562 3819.14259\n"
    "Relative errors R1-R5 : 158.1950 116.1105 143.4889 110.3556  96.7418 % of average\n"
    "Highest errors H1-H5  :  79.0975  83.8895  99.1228  99.1228  99.7592 % of half step size\n"
    "Pepper ambiguities 1-5:  0.65423  0.72250  0.98261  0.98261  0.99520\n"
    "TOP errors T1-T5      :  23.0331  23.0331  23.0331  23.0331  23.0331 cents\n"
    "TOP-RMS errors 1-5    :  16.2868  13.9601  14.5792  13.0441  11.9562 cents\n"
    "Combined error factor : 80.5463 (3 - 7)\n"
    "Second best 3/2   : 7, 646.1538 cents, diff. -0.604512509 steps, -55.8012 cents\n"
    "Weighted triad dissonance : 28.7371 cents, 0.311319 steps\n";

// EQUALTEMP/VAL 12 2/1 29
inline constexpr const char* Val_12_29 =
    "   1200.0000 cents divided by 12.0000, step = 100.0000 cents, 12.00000 per octave, 29-limit\n"
    "Patent val:           <12 19 28 34 42 44 49 51 54 58|\n"
    "Second best val:      <12 19 28 34 41 44 49 51 54 58|\n"
    "Second best elements: <12 20 27 33 41 45 50 50 55 59|\n";

// EQUALTEMP/VAL 12 2/1 12 and 13: the 13-limit
inline constexpr const char* Val_12_13 =
    "   1200.0000 cents divided by 12.0000, step = 100.0000 cents, 12.00000 per octave, 13-limit\n"
    "Patent val:           <12 19 28 34 42 44|\n"
    "Second best val:      <12 19 28 34 41 44|\n"
    "Second best elements: <12 20 27 33 41 45|\n";

// EQUALTEMP/DATA 25/2 (12.5 steps)
inline constexpr const char* Data_25_2 =
    "   1248.0000 cents divided by 13, step = 96.0000 cents, 12.50000 per octave\n"
    "Close 2/1 division: every 2 from 25, step diff.  0.0000 cents\n"
    "Nearest to 5/4    : 4, 384.0000 cents, diff. -0.024101186 steps, -2.3137 cents\n"
    "Nearest to 3/2    : 7, 672.0000 cents, diff. -0.312031259 steps, -29.9550 cents\n"
    "Nearest to 7/4    : 10, 960.0000 cents, diff. -0.091936526 steps, -8.8259 cents\n"
    "Nearest to 11/8   : 6, 576.0000 cents, diff.  0.257104767 steps,  24.6821 cents\n"
    "Nearest to 2/1    : 13, 1248.0000 cents, diff.  0.5 steps,  48.0000 cents\n"
    "Misfit numbers M1-M5  : 897.30208 902.65535 980.55197 1589.75594 2140.70660\n"
    "Relative errors R1-R5 : 124.8125  67.2265  57.0759  68.5174  74.3742 % of average\n"
    "Highest errors H1-H5  :  62.4063 100.0000 100.0000 100.0000 100.0000 % of half step size\n"
    "Pepper ambiguities 1-5:  1.00000  1.00000  1.00000  1.00000  1.00000\n"
    "TOP errors T1-T5      :  48.0000  48.0000  48.0000  48.0000  48.0000 cents\n"
    "TOP-RMS errors 1-5    :  34.8828  28.4875  24.7209  22.3156  20.5502 cents\n"
    "Combined error factor : 20.4282 (3 - 7)\n"
    "Second best 3/2   : 8, 768.0000 cents, diff.  0.687968741 steps,  66.0450 cents\n"
    "Weighted triad dissonance : 18.8985 cents, 0.196859 steps\n"
    "Major triad min/maj third beat ratio : -17.76590\n"
    "Highest harmonic represented consistently     : 3\n"
    "  highest error 2/1 : 13, diff.  0.5 steps,  48.0000 cents, level 0\n"
    "Highest harmonic represented uniquely         : 6\n"
    "  highest error 2/1 : 13, diff.  0.5 steps,  48.0000 cents, level 0\n"
    "Highest harm. represented uniquely inv. equiv.: 1\n"
    "Consistency levels: 3: 0\n"
    "Consistency 3 region  : 12.50000 .. 12.82133 tones/octave or\n"
    "                        1216.7220 cents .. 1248.0000 cents\n";

// EQUALTEMP/SHORTDATA 12 after the consistency region: the divisors, the fifths, thirds and
// commas, the enharmonic equivalences and the val lines, the last of the short report.
inline constexpr const char* Short_Tail_12 =
    "Embedded divisions: 2 3 4 6\n"
    "Number of possible generators: 4\n"
    "Coprime sums: 1+11 5+7\n"
    "Pyth. maj. third  : 4, 400.0000 cents, diff.  0.136862861 steps,  13.6863 cents\n"
    "Pyth. dim. fourth : 4, 400.0000 cents, diff.  0.136862861 steps,  13.6863 cents\n"
    "Basic fifth       : 7, 700.0000 cents, diff. -0.019550009 steps, -1.9550 cents,\n"
    "  -0.09090 syntonic commas ( 1/11 ), -0.08333 Pythagorean commas ( 1/12 )\n"
    "Number of recognisable fifths : 1\n"
    "Number of recognisable thirds : 1\n"
    "Best Pyth. comma  : 0,    Basic Pyth. comma  : 0\n"
    "Best diesis       : 0,    Basic diesis       : 0\n"
    "Syntonic comma    : 0,    2nd-best syntonic comma : 1\n"
    "Diaschisma        : 0,    Schisma            : 0\n"
    "Diatonic semitone : 1,    Chromatic semitone : 1\n"
    "Minor tone        : 2,    Minor chroma       : 1\n"
    "Pythagorean limma : 1,    Apotome            : 1,    Pyth. whole tone : 2\n"
    "R = W / H         : 2.000000 = 2\n"
    "Kleisma           : 1,    W\xc3\xbcrschmidt comma   :-1\n"
    "Septimal kleisma  : 0,    Septimal comma     : 0\n"
    "Septimal diesis   : 0,    Harrison comma     : 0\n"
    "Undecimal comma   : 1\n"
    "Hyperoche         : 1,    Eschatum           :-1\n"
    "Chromatic consistency level : 3\n"
    "Some enharmonic equivalences:\n"
    "  B = Cb  B# = C\n"
    "  C = Dbb  C# = Db   Cx = D\n"
    "  B# = Dbb  Bx = Db\n"
    "  Bx = Ebbb  Bx# = Ebb  Cx = Fbbb  Cx# = Fbb\n"
    "Best 13-limit TOP val                    : <12 19 28 34 42 45| 1192.626474 cents, error: 8.599415 cents\n"
    "Best 13-limit TOP-RMS val                : <12 19 28 34 42 45| 1192.360872 cents, error: 6.598912 cents\n"
    "Patent 13-limit val                      : <12 19 28 34 42 44|\n"
    "                                           TOP error: 14.072271 cents, TOP-RMS error: 8.921427 cents\n"
    "3-limit TOP octave                       : 1200.617051 cents, error: 0.617051 cents\n"
    "5-limit TOP octave                       : 1197.674070 cents, error: 3.557008 cents\n"
    "7-limit TOP octave                       : 1195.084732 cents, error: 6.143684 cents\n"
    "11-limit TOP octave                      : 1193.614757 cents, error: 7.612148 cents\n"
    "13-limit TOP octave                      : 1198.441951 cents, error: 12.495950 cents\n"
    "3-limit TOP-RMS octave                   : 1200.616734 cents, error: 0.617051 cents\n"
    "5-limit TOP-RMS octave                   : 1198.440347 cents, error: 3.106361 cents\n"
    "7-limit TOP-RMS octave                   : 1196.051470 cents, error: 4.919312 cents\n"
    "11-limit TOP-RMS octave                  : 1194.032527 cents, error: 5.962699 cents\n"
    "13-limit TOP-RMS octave                  : 1196.803041 cents, error: 8.325692 cents\n"
    "3-limit MSR octave                       : 1201.234737 cents, error: 1.234737 cents\n"
    "5-limit MSR octave                       : 1189.735285 cents, error: 10.264715 cents\n";

// EQUALTEMP/DATA 12: the lines between the enharmonic equivalences and the val lines, with the
// names of the interval-name file "intnam.par".
inline constexpr const char* Small_Intervals_12 =
    "Shortest one-step   3-limit interval     : 256/243 Pythagorean limma, diatonic semitone\n"
    "Shortest one-step   5-limit interval     : 27/25 large limma\n"
    "Shortest one-step   7-limit interval     : 15/14 septimal diatonic semitone\n"
    "Shortest one-step  11-limit interval     : 22/21 undecimal minor semitone\n"
    "Shortest one-step  13-limit interval     : 22/21 undecimal minor semitone\n"
    "Shortest vanishing  3-limit interval     : 531441/524288 Pythagorean comma\n"
    "Shortest vanishing  5-limit interval     : 81/80 syntonic comma, comma of Didymus\n"
    "Shortest vanishing  7-limit interval     : 50/49 jubilisma, septimal tritone difference\n"
    "Shortest vanishing 11-limit interval     : 50/49 jubilisma, septimal tritone difference\n"
    "Shortest vanishing 13-limit interval     : 26/25 tridecimal third-tone\n"
    "Shortest reversed   5-limit interval     : 78732/78125 \n"
    "Shortest reversed   7-limit interval     : 2430/2401 \n"
    "Shortest reversed  11-limit interval     : 243/242 rastma, neutral third comma\n"
    "Shortest reversed  13-limit interval     : 78/77 small tridecimal comma\n"
    "Largest superparticular  1-step interval : 12/11 lesser undecimal neutral second\n"
    "Largest superparticular  0-step interval : 23/22 vicesimotertial quarter-tone\n"
    "Largest superparticular -1-step interval : 78/77 small tridecimal comma\n";

}  // namespace Equaltemp_Reports
