#pragma once
// The ratios the benchmarks report: each measurement as a multiple of its
// baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ab {

// Console output as usual, and the real and CPU time and the counters of
// every run kept by name: "BM_Name" or "BM_Name/args" (as the console shows
// it, without "/real_time" and the like). Of a repeated benchmark the median
// counts.
class VerhoudingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override;

    // The real time of a over that of b; 0 when either is missing.
    double verhouding(const std::string &a, const std::string &b) const;
    // The same of the CPU time (on a busy machine the steadier of the two;
    // counts only the benchmark's own thread).
    double cpuVerhouding(const std::string &a, const std::string &b) const;
    // Prints "a / b = ratio" when both were measured.
    void druk(const std::string &a, const std::string &b) const;
    // Prints "  naam  ratio" of the real time, naam padded to breedte (the
    // ratio 0.00 when either is missing).
    void drukRij(const char *naam, const std::string &a, const std::string &b, int breedte = 16) const;
    // Prints "  naam  ratio (CPU time ratio)" when both were measured.
    void drukMetCpu(const char *naam, const std::string &a, const std::string &b) const;
    // The real time of a (seconds); 0 when missing.
    double tijd(const std::string &a) const;
    // The CPU time of a (seconds); 0 when missing.
    double cpuTijd(const std::string &a) const;
    // The value of a's counter teller; 0 when missing.
    double teller(const std::string &a, const std::string &teller) const;

private:
    struct Meting {
        double tijd = 0, cpuTijd = 0;
        std::map<std::string, double> tellers;
    };
    const Meting *meting(const std::string &a) const;
    std::map<std::string, Meting> metingen;
};

// A benchmark program's run: the benchmarks the command line selects, with
// their times kept by a VerhoudingReporter; then verslag prints the ratios.
// The program's application object must exist already.
void meetVerhoudingen(int &argc, char **argv, const std::function<void(const VerhoudingReporter &)> &verslag);

// A command line with the repetitions of all benchmarks run in a shuffled
// order (so that a measurement and its baseline span the same stretch of
// time and share what the machine does meanwhile), unless the line itself
// says whether to shuffle; five repetitions of each benchmark that does not
// set its own, unless the line says how many. It lives as long as the
// arguments are used. meetVerhoudingen runs with it.
class DoorElkaar {
public:
    DoorElkaar(int argc, char **argv);
    int &argc() { return aantal_; }
    char **argv() { return args_.data(); }

private:
    std::string vlag_ = "--benchmark_enable_random_interleaving=true";
    std::string herhalingen_ = "--benchmark_repetitions=5";
    std::vector<char *> args_;
    int aantal_ = 0;
};

} // namespace ab
