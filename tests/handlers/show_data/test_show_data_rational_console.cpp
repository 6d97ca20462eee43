// The rational section of SHOW DATA run by orvel-console: the lines each scale must show in
// order, the texts that must not appear, the last line where the section ends early, and the
// section (from "-- Rational properties --" on) against its golden file in tests/data/show_data.
// With ORVEL_UPDATE_GOLDEN set, the golden files are written from the output instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/show_data_reports.hpp"

namespace {

using Lines = std::vector<std::string>;

struct Case {
    std::string golden;  // file name under tests/data/show_data
    std::string script;  // after CLEAR
    Lines present;       // lines of the section, in this order
    Lines absent;        // texts that no line of the section may contain
    std::string last;    // the section's last line, when it matters
};

// The lines of the report from its rational header on.
Lines Rational_Section(const std::string& script) {
    const Lines report = Show_Data_Reports::Report_Of(script);
    const auto header = std::find(report.begin(), report.end(), "-- Rational properties --");
    EXPECT_NE(header, report.end()) << Show_Data_Reports::Joined(report);
    return Lines(header, report.end());
}

void Check(const Case& c) {
    const Lines section = Rational_Section(c.script);
    const std::string text = Show_Data_Reports::Joined(section);
    Show_Data_Reports::Check_Lines(c.golden, section, c.present, c.absent);
    if (!c.last.empty() && !section.empty()) {
        EXPECT_EQ(section.back(), c.last) << c.golden << "\n" << text;
    }
    Show_Data_Reports::Check_Golden(c.golden, text);
}

std::vector<int> Primes_Up_To(int n) {
    std::vector<bool> composite(static_cast<size_t>(n) + 1);
    std::vector<int> primes;
    for (int i = 2; i <= n; ++i) {
        if (composite[static_cast<size_t>(i)]) continue;
        primes.push_back(i);
        for (int j = i * i; j <= n; j += i) composite[static_cast<size_t>(j)] = true;
    }
    return primes;
}

// The odd primes up to Highest, each taken down into the octave above 1/1 (p / 2**k), in
// ascending order, then 2/1: a scale whose every prime is a degree's own prime limit.
std::string Harmonic_Primes_Scale(int highest) {
    std::vector<std::pair<double, std::string>> degrees;
    for (int p : Primes_Up_To(highest)) {
        if (p == 2) continue;
        int power = 1;
        while (power * 2 < p) power *= 2;
        degrees.emplace_back(static_cast<double>(p) / power, std::to_string(p) + "/" + std::to_string(power));
    }
    std::sort(degrees.begin(), degrees.end());
    std::string script;
    for (size_t i = 0; i < degrees.size(); ++i) {
        if (i % 20 == 0) script += (i == 0 ? "" : "\n") + std::string("append/line");
        script += " " + degrees[i].second;
    }
    return script + "\nappend/line 2/1";
}

const std::string Just_Major = "append/line 9/8 5/4 4/3 3/2 5/3 15/8 2/1";
const std::string Just_12 = "append/line 16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1";

// 150 ratios over 171 primes, degree k the ratio nearest to k steps of 150-tone equal
// temperament that the patent val maps to exactly k steps: one val line of more than 800
// characters.
const std::string Patent_150 =
    "append/line 257/256 1033/1024 1039/1024 521/512 131/128 263/256 1132/1097 1061/1024 1069/1024 67/64 "
    "269/256 271/256 17/16 547/512 137/128 1103/1024 277/256 139/128 1117/1024 281/256\n"
    "append/line 563/512 71/64 569/512 571/512 1151/1024 577/512 1252/1109 73/64 293/256 587/512 37/32 "
    "593/512 149/128 599/512 601/512 151/128 19/16 1268/1063 307/256 617/512\n"
    "append/line 619/512 311/256 1324/1087 157/128 631/512 79/64 1436/1153 5/4 641/512 766/607 647/512 "
    "163/128 653/512 41/32 659/512 83/64 934/719 167/128 337/256 677/512\n"
    "append/line 1006/757 683/512 1082/809 43/32 173/128 347/256 349/256 701/512 11/8 353/256 89/64 "
    "1046/751 179/128 1588/1129 181/128 727/512 1346/941 367/256 23/16 1684/1163\n"
    "append/line 373/256 1226/839 47/32 1466/997 379/256 761/512 191/128 3/2 193/128 97/64 389/256 "
    "1322/863 197/128 1574/1019 199/128 797/512 401/256 1114/709 101/64 811/512\n"
    "append/line 409/256 821/512 103/64 827/512 13/8 1486/911 419/256 211/128 53/32 853/512 107/64 "
    "859/512 431/256 433/256 109/64 877/512 439/256 883/512 443/256 223/128\n"
    "append/line 7/4 449/256 113/64 227/128 457/256 229/128 461/256 463/256 29/16 233/128 937/512 59/32 "
    "947/512 953/512 239/128 479/256 241/128 967/512 487/256 61/32\n"
    "append/line 491/256 1646/857 31/16 499/256 1774/907 251/128 1009/512 127/64 509/256 2/1\n";

}  // namespace

TEST(ShowDataRationalConsole, JustScalesGiveEveryMeasure) {
    const std::vector<Case> cases = {
        {"rational_just_major.txt",
         Just_Major,
         {"Prime limit                         : 5", "Odd number limit                    : 45 (O: 45 U: 45)",
          "Highest odd numerator or denominator: 15", "Scale harmonicity                   : 0.051546",
          "Average absolute harmonicity        : 0.274175", "Specific harmonicity                : 0.257372",
          "Fundamental                         : 1/24, -4.5850 octaves, 10.9011 Hz.",
          "Guide tone                          : 180,  7.4919 octaves, 47092.602 Hz.",
          "Exponens Consonantiae               : 4.320000E+03, 12.07682 octaves",
          "Euler's gradus suavitatis           : 16", "Sum of Mann's harmonic distance     : 36.0, average 5.14286",
          "Mersenne's string divisions         : 985320",
          "Sum of van Prooijen's expressibility: 4.48252, average 0.64036",
          "Sum of Tenney's harmonic distance   : 8.57200, average 1.22457",
          "Vogel's harmonic complexity         : 8.14286", "Wille's k value                     : 22",
          "Wilson's harmonic complexity        : 14", "Rectangular lattice diameter        : 4",
          "Triangular lattice diameter         : 3", "Lattice compactness                 : 78.00667, average 2.78595",
          "Lattice compactness (without 2's)   : 41.76998, average 1.49178",
          "Number of different primes          : 3", "Prime exponents' range, average, count, tones@limit:",
          "  2:  -3 .. 2        -0.85714   12    1", "  3:  -1 .. 2         0.28571   6     3",
          "  5:   0 .. 1         0.42857   3     3", "Average exponent except 2's         : 5 / 7 = 0.71429",
          "Average absolute exponent except 2's: 9 / 7 = 1.28571"},
         {"weakly", "interrupted", "*"},
         "Scale is JI-epimorphic with val: < 7 11 16| = patent"},
        {"rational_triad100.txt",
         "set frequency 100\n" + std::string("append/line 5/4 3/2 2/1"),
         {"Odd number limit                    : 5 (O: 5 U: 5)", "Highest odd numerator or denominator: 5",
          "Fundamental                         : 1/4, -2.0000 octaves, 25.0000 Hz.",
          "Guide tone                          : 30,  4.9069 octaves, 3000.000 Hz.",
          "Exponens Consonantiae               : 1.200000E+02, 6.90689 octaves",
          "Euler's gradus suavitatis           : 10", "Sum of Mann's harmonic distance     : 8.5, average 2.83333",
          "Mersenne's string divisions         : 45",
          "Sum of van Prooijen's expressibility: 1.17609, average 0.39203",
          "Sum of Tenney's harmonic distance   : 2.38021, average 0.79340",
          "Vogel's harmonic complexity         : 4.00000", "Wille's k value                     : 2",
          "Wilson's harmonic complexity        : 8", "Rectangular lattice diameter        : 2",
          "Triangular lattice diameter         : 1", "Lattice compactness                 : 11.78068, average 1.96345",
          "Lattice compactness (without 2's)   : 5.41421, average 0.90237"},
         {},
         ""},
        // The interval 45/32 (and 64/45 one period up) and the sum 31 + 17 + ... beyond 32 bits.
        {"rational_just12.txt",
         Just_12,
         {"Odd number limit                    : 675 (O: 675 U: 675)",
          "Mersenne's string divisions         : too high to compute",
          "Scale is weakly epimorphic with val: < 12 17 28|", "Scale is JI-epimorphic with val: < 12 19 28| = patent",
          "Scale is weakly epimorphic with val: < 12 21 25|", "Scale is weakly epimorphic with val: < 12 21 26|",
          "Scale is weakly epimorphic with val: < 12 21 28|", "Scale is weakly epimorphic with val: < 12 21 29|",
          "Scale is weakly epimorphic with val: < 12 21 31|"},
         {"stopped"},
         "Scale is weakly epimorphic with val: < 12 21 31|"},
        // Not ascending: the tests take the degrees as given. The prime 2 is no degree's prime
        // limit, so its row ends after the count.
        {"rational_descending.txt",
         "append/line 3/2 5/4 9/8",
         {"Prime limit                         : 5", "  2:  -3 ..-1        -2.00000   6",
          "  3:   0 .. 2         1.00000   3     2", "Scale is weakly epimorphic with val: < 17 27 39|"},
         {"JI-epimorphic"},
         ""},
        // The only prime is 2: one row, averages over the other primes of 0.
        {"rational_octave.txt",
         "append/line 2/1",
         {"Prime limit                         : 2", "Number of different primes          : 1",
          "  2:   1 .. 1         1.00000   1     1", "Average exponent except 2's         : 0 / 1 = 0.00000",
          "Average absolute exponent except 2's: 0 / 1 = 0.00000"},
         {},
         "Scale is JI-epimorphic with val: < 1| = patent"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ShowDataRationalConsole, RealPitchesEndTheSectionAtTheirPrimeLimit) {
    const std::vector<Case> cases = {
        {"rational_edo12.txt", "equaltemp 12", {}, {}, "Prime limit                         : 2 (not all pitches rational)"},
        {"rational_cents7.txt",
         "append/line 9/8 700.0 7/4 2/1",
         {},
         {},
         "Prime limit                         : 7 (not all pitches rational)"},
        // No pitch is a ratio other than 1/1: nothing after the header.
        {"rational_cents.txt", "append/line 100.0 700.0 1200.0", {}, {"Prime limit"}, "-- Rational properties --"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ShowDataRationalConsole, EmptyAndUnisonScales) {
    const std::vector<Case> cases = {
        // No limit lines; the weight sum 0 gives no harmonicity lines; sums without averages.
        {"rational_empty.txt",
         "",
         {"-- Rational properties --", "Fundamental                         : 1,  0.0000 octaves, 261.6256 Hz.",
          "Guide tone                          : 1,  0.0000 octaves, 261.626 Hz.",
          "Exponens Consonantiae               : 1.000000E+00, 0.00000 octaves",
          "Euler's gradus suavitatis           : 1", "Sum of Mann's harmonic distance     : 0.0",
          "Mersenne's string divisions         : 1", "Sum of van Prooijen's expressibility: 0.00000",
          "Sum of Tenney's harmonic distance   : 0.00000", "Vogel's harmonic complexity         : 0.00000",
          "Wille's k value                     : 0", "Wilson's harmonic complexity        : 0",
          "Rectangular lattice diameter        : 0", "Triangular lattice diameter         : 0"},
         {"Prime limit", "Odd number", "harmonicity  ", "average", "Lattice compactness", "epimorphic"},
         "Number of different primes          : 0"},
        // Prime limit 1 puts no line; the mean over no pitch other than 1/1 puts none either.
        {"rational_unison.txt",
         "append/line 1/1",
         {"-- Rational properties --", "Odd number limit                    : 1 (O: 1 U: 1)",
          "Highest odd numerator or denominator: 1"},
         {"Prime limit", "Average absolute harmonicity", "*", "epimorphic"},
         "Number of different primes          : 0"},
        // A repeated pitch or 1/1 among the degrees: no val search.
        {"rational_repeated.txt", "append/line 9/8 9/8 3/2 2/1", {"Number of different primes          : 2"}, {"epimorphic"}, ""},
        {"rational_unison_degree.txt", "append/line 1/1 9/8 3/2 2/1", {"Number of different primes          : 2"}, {"epimorphic"}, ""},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ShowDataRationalConsole, LargePrimesAndOverflowsLeaveTheirLinesOutOrSaySo) {
    const std::vector<Case> cases = {
        // 31 is beyond the ten primes with weights: the span of 31 is not counted, and the two
        // measures that weigh every prime factor give no line.
        {"rational_prime31.txt",
         "append/line 9/8 5/4 31/16 2/1",
         {"Prime limit                         : 31", "Scale harmonicity                   : 0.059761",
          "Fundamental                         : 1/16, -4.0000 octaves, 16.3516 Hz.",
          " 31:   0 .. 1         0.25000   1     1"},
         {"Average absolute harmonicity", "Specific harmonicity"},
         ""},
        // 1171 is beyond the 192 primes of the fixed table.
        {"rational_prime1171.txt",
         "append/line 9/8 1171/1024 3/2 2/1",
         {"Prime limit                         : 1171",
          "Harmonicity values                  : limit above prime count",
          "Fundamental                         : 1/1024, -10.0000 octaves, 0.2555 Hz.",
          "Sum of Mann's harmonic distance     : 1110.0, average 277.50000",
          "Mersenne's string divisions         : 111945", "Vogel's harmonic complexity         : 301.75000",
          "Wille's k value                     : 585", "Lattice compactness (without 2's)   : 10.00000, average 1.00000",
          "Number of different primes          : 3", " 1171:  0 .. 1        0.25000   1     1"},
         {"Scale harmonicity", "Average absolute harmonicity", "Specific", "Exponens", "gradus", "Wilson", "Rectangular",
          "Triangular", "epimorphic"},
         ""},
        // Intervals, denominators and numerators beyond 32 bits.
        {"rational_overflow.txt",
         "append/line 65537/65536 65539/65537 2/1",
         {"Prime limit                         : 65539", "Odd number limit                    : too high to compute",
          "Highest odd numerator or denominator: 65539", "Fundamental                         : too low to compute",
          "Guide tone                          : too high to compute",
          "Mersenne's string divisions         : too high to compute",
          "Vogel's harmonic complexity         : too high to compute",
          "Wille's k value                     : too high to compute", " 65537: -1 .. 1       0.00000   2     1"},
         {},
         ""},
        // Every prime of the fixed table: the exponens consonantiae leaves the double range.
        {"rational_primes1163.txt",
         Harmonic_Primes_Scale(1163),
         {"Prime limit                         : 1163", "Euler's gradus suavitatis           : 101820",
          "Number of different primes          : 192", " 1163:  0 .. 1        0.00521   1     1"},
         {"Exponens", "*", "epimorphic"},
         "Average absolute exponent except 2's: 191 / 192 = 0.99479"},
        // Too many notes for a search box: the patent val alone, its text as long as it needs.
        {"rational_patent150.txt",
         Patent_150,
         {"Number of different primes          : 171"},
         {"weakly"},
         "Scale is JI-epimorphic with val: < 150 238 348 421 519 555 613 637 679 729 743 781 804 814 833 "
         "859 882 890 910 922 928 946 956 971 990 999 1003 1011 1015 1023 1048 1055 1065 1068 1083 1086 "
         "1094 1102 1108 1115 1123 1125 1137 1139 1143 1145 1158 1170 1174 1176 1180 1185 1187 1196 1201 "
         "1206 1211 1212 1217 1220 1222 1229 1239 1242 1244 1246 1256 1259 1266 1267 1270 1273 1278 1281 "
         "1285 1287 1291 1295 1297 1301 1307 1308 1313 1314 1317 1319 1322 1325 1327 1328 1330 1336 1339 "
         "1341 1344 1346 1349 1354 1355 1362 1364 1368 1371 1373 1374 1376 1380 1382 1384 1385 1387 1389 "
         "1390 1391 1395 1399 1401 1403 1405 1405 1409 1410 1412 1418 1420 1423 1426 1428 1431 1433 1435 "
         "1436 1443 1446 1449 1450 1452 1453 1454 1457 1460 1461 1462 1463 1466 1468 1469 1474 1475 1481 "
         "1482 1483 1484 1488 1494 1497 1499 1502 1503 1508 1508 1509 1513 1515 1516 1517 1519 1521 1525 "
         "1526 1528| = patent"},
        // Eighteen primes in eighteen notes: a box of 1.7e10 vals searched whole, 3300 of them
        // weakly epimorphic (the block's lines as a walk of our own finds them, on a small scale
        // of this kind, test_show_data_epimorphisms_console.cpp).
        {"rational_primes61.txt",
         Harmonic_Primes_Scale(61),
         {"Number of different primes          : 18",
          "Scale is weakly epimorphic with val: < 18 28 41 50 61 66 74 75 80 87 91 94 96 99 101 103 106 107|"},
         {"JI-epimorphic", "stopped"},
         "Scale is weakly epimorphic with val: < 18 29 43 52 63 68 75 77 82 85 91 92 94 96 98 102 105 107|"},
    };
    for (const Case& c : cases) Check(c);
}
