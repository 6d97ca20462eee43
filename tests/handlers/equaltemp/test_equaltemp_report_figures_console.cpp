// Two figures of the EQUALTEMP report run by orvel-console, worked out here from their
// definitions for divisions of the octave and of 3/1:
// - the patent val's TOP error (the largest |e_p|) and TOP-RMS error (the root of the sum of the
//   six e_p squared over 5) for the primes 2 to 13, e_p = 1 - m_p / log2 p with m_p the multiple
//   of the step nearest to log2 p;
// - the lattice diameters of the odd limits 3 .. C: the number of passes after which the
//   residues reached by steps up by the odd harmonics, with their complements and the differences
//   of every two of them, cover every residue ("x" where the harmonics share a factor with N,
//   N / 2 for the 3-limit). For 12, 19 and 31 steps: 6 2 2 2, 9 3 2 2 and 15 4 2 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "support/console_process.hpp"

namespace {

using Lines = std::vector<std::string>;

int Nearest(double x) { return static_cast<int>(std::floor(std::fabs(x) + 0.5)) * (x < 0.0 ? -1 : 1); }

std::string Cents(double octaves) {
    char image[40];
    std::snprintf(image, sizeof image, " %.6f cents", 1200.0 * octaves);
    return image;
}

std::string Error_Line(int n, double interval) {
    const double step = std::log2(interval) / n;
    double top = 0.0, squares = 0.0;
    for (int p : {2, 3, 5, 7, 11, 13}) {
        const double size = std::log2(static_cast<double>(p));
        const double e = 1.0 - Nearest(size / step) * step / size;
        top = std::max(top, std::fabs(e));
        squares += e * e;
    }
    return std::string(43, ' ') + "TOP error:" + Cents(top) + ", TOP-RMS error:" + Cents(std::sqrt(squares / 5.0));
}

// The diameter of the odd limit M on N steps of Step octaves, pass by pass over every reached
// residue and every pair of them.
int Diameter(int n, double step, int m) {
    std::vector<int> harmonics;
    int g = n;
    for (int h = 3; h <= m; h += 2) {
        harmonics.push_back(Nearest(std::log2(static_cast<double>(h)) / step));
        g = std::gcd(g, harmonics.back());
    }
    if (g != 1) return 0;
    if (m == 3) return n / 2;
    std::set<int> reached = {0}, covered = {0};
    for (int pass = 1;; ++pass) {
        std::vector<int> found;
        for (int p : reached)
            for (int s : harmonics) found.push_back((p + s) % n);
        for (int p : found) {
            if (p == 0) continue;
            reached.insert(p);
            covered.insert(p);
            covered.insert(n - p);
        }
        for (int a : reached)
            for (int c : reached)
                if (a >= 1 && a < c) {
                    covered.insert(c - a);
                    covered.insert(n - (c - a));
                }
        if (static_cast<int>(covered.size()) == n) return pass;
    }
}

std::string Diameters_Line(int n, double interval, int c) {
    std::string line = "Diameters         :";
    for (int k = 3; k <= c; k += 2) {
        const int d = Diameter(n, std::log2(interval) / n, k);
        line += " " + std::to_string(k) + ":" + (d == 0 ? std::string(" x") : " " + std::to_string(d));
    }
    return line;
}

}  // namespace

TEST(EqualtempReportFiguresConsole, PatentErrorsAndDiametersAsWorkedOut) {
    const struct {
        int n;
        const char* interval;
        double ratio;
    } cases[] = {{5, "", 2.0},   {7, "", 2.0},   {12, "", 2.0},  {19, "", 2.0},      {22, "", 2.0},
                 {31, "", 2.0},  {41, "", 2.0},  {53, "", 2.0},  {72, "", 2.0},      {311, "", 2.0},
                 {1200, "", 2.0}, {13, " 3/1", 3.0}};
    const std::string consistent = "Highest harmonic represented consistently     :";
    for (const auto& c : cases) {
        const std::string command = "equaltemp/shortdata " + std::to_string(c.n) + c.interval;
        const Console_Process::Result r = Console_Process::Run({}, command + "\n", std::nullopt, std::nullopt);
        EXPECT_EQ(r.status, 0) << r.errors;
        int limit = 0;
        std::string errors, diameters;
        for (const std::string& line : Console_Process::Lines_Of(r.output)) {
            if (line.rfind(consistent, 0) == 0) limit = std::stoi(line.substr(consistent.size()));
            if (line.find("TOP error:") != std::string::npos) errors = line;
            if (line.rfind("Diameters", 0) == 0) diameters = line;
        }
        EXPECT_EQ(errors, Error_Line(c.n, c.ratio)) << command;
        ASSERT_GT(limit, 2) << command << "\n" << r.output;
        EXPECT_EQ(diameters, Diameters_Line(c.n, c.ratio, limit)) << command;
    }
    // The figures the issue named: 12 steps.
    EXPECT_EQ(Error_Line(12, 2.0), std::string(43, ' ') + "TOP error: 14.072271 cents, TOP-RMS error: 9.772934 cents");
    EXPECT_EQ(Diameters_Line(12, 2.0, 10), "Diameters         : 3: 6 5: 2 7: 2 9: 2");
    EXPECT_EQ(Diameters_Line(19, 2.0, 10), "Diameters         : 3: 9 5: 3 7: 2 9: 2");
    EXPECT_EQ(Diameters_Line(31, 2.0, 10), "Diameters         : 3: 15 5: 4 7: 2 9: 2");
}
