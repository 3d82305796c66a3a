#pragma once
// The ratios the benchmarks report: each measurement as a multiple of its
// baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace ab {

// Console output as usual, and the real time of every run kept by name:
// "BM_Name" or "BM_Name/args" (as the console shows it, without "/real_time"
// and the like). Of a repeated benchmark the median counts.
class VerhoudingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override;

    // The time of a over that of b; 0 when either is missing.
    double verhouding(const std::string &a, const std::string &b) const;
    // Prints "a / b = ratio" when both were measured.
    void druk(const std::string &a, const std::string &b) const;
    // The time of a (seconds); 0 when missing.
    double tijd(const std::string &a) const;

private:
    std::map<std::string, double> tijden;
};

} // namespace ab
