/*
 * Keeps the times of each benchmark as it is reported and afterwards divides those of one by those
 * of another. meetVerhoudingen runs the whole course: DoorElkaar completes the command line, the
 * library runs the benchmarks into the reporter, and the caller's function then prints ratios from
 * it. Benchmarks are found by name, and a name that was not measured counts as 0 throughout.
 */
#include "support/verhouding.h"

#include "platform/geheugen.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace ab {

namespace {

// A time of 0 means not measured, so the ratio is then 0 too and a division by zero cannot occur.
double deel(double x, double y) { return x > 0 && y > 0 ? x / y : 0.0; }

} // namespace

void VerhoudingReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &r : runs) {
        // Means, deviations and failed runs are passed over. Single repetitions are stored under
        // the same name, and the median, reported after them, replaces them.
        if (r.error_occurred || !(r.run_type == Run::RT_Iteration || r.aggregate_name == "median"))
            continue;
        const std::string naam =
            r.run_name.args.empty() ? r.run_name.function_name : r.run_name.function_name + "/" + r.run_name.args;
        // Seconds, whatever unit the benchmark shows.
        const double eenheid = benchmark::GetTimeUnitMultiplier(r.time_unit);
        Meting &m = metingen[naam];
        m.tijd = r.GetAdjustedRealTime() / eenheid;
        m.cpuTijd = r.GetAdjustedCPUTime() / eenheid;
        // Otherwise a counter from an earlier repetition could linger beside the new ones.
        m.tellers.clear();
        for (const auto &[teller, waarde] : r.counters)
            m.tellers[teller] = waarde.value;
    }
}

const VerhoudingReporter::Meting *VerhoudingReporter::meting(const std::string &a) const
{
    const auto x = metingen.find(a);
    return x != metingen.end() ? &x->second : nullptr;
}

double VerhoudingReporter::tijd(const std::string &a) const
{
    const Meting *m = meting(a);
    return m ? m->tijd : 0.0;
}

double VerhoudingReporter::cpuTijd(const std::string &a) const
{
    const Meting *m = meting(a);
    return m ? m->cpuTijd : 0.0;
}

double VerhoudingReporter::teller(const std::string &a, const std::string &teller) const
{
    const Meting *m = meting(a);
    if (!m)
        return 0.0;
    const auto x = m->tellers.find(teller);
    return x != m->tellers.end() ? x->second : 0.0;
}

double VerhoudingReporter::verhouding(const std::string &a, const std::string &b) const
{
    return deel(tijd(a), tijd(b));
}

double VerhoudingReporter::cpuVerhouding(const std::string &a, const std::string &b) const
{
    return deel(cpuTijd(a), cpuTijd(b));
}

void VerhoudingReporter::druk(const std::string &a, const std::string &b) const
{
    if (const double v = verhouding(a, b); v > 0)
        std::printf("%s / %s = %.2f\n", a.c_str(), b.c_str(), v);
}

void VerhoudingReporter::drukRij(const char *naam, const std::string &a, const std::string &b, int breedte) const
{
    std::printf("  %-*s %.2f\n", breedte, naam, verhouding(a, b));
}

void VerhoudingReporter::drukMetCpu(const char *naam, const std::string &a, const std::string &b) const
{
    if (const double v = verhouding(a, b); v > 0)
        std::printf("  %-28s %.2f (CPU time %.2f)\n", naam, v, cpuVerhouding(a, b));
}

void meetVerhoudingen(int &argc, char **argv, const std::function<void(const VerhoudingReporter &)> &verslag)
{
    // The library strips its own flags from this copy, so the caller's argc and argv stay
    // unchanged. It must live until the run is over.
    DoorElkaar args(argc, argv);
    benchmark::Initialize(&args.argc(), args.argv());
    VerhoudingReporter r;
    benchmark::RunSpecifiedBenchmarks(&r);
    verslag(r);
    benchmark::Shutdown();
}

// args_ points into this object's own strings, so a copy of it would still point at the
// original's. The line must hold at least the program name, since the flags go in right after it.
DoorElkaar::DoorElkaar(int argc, char **argv) : args_(argv, argv + argc)
{
    GeefGroteBlokkenTerug(); // as the program does at its start
    // Only the start is compared, so a flag given as =false also counts and is left to stand.
    if (std::none_of(args_.begin(), args_.end(), [](const char *a) {
            return std::string_view(a).starts_with("--benchmark_enable_random_interleaving");
        }))
        args_.insert(args_.begin() + 1, vlag_.data());
    if (std::none_of(args_.begin(), args_.end(), [](const char *a) {
            return std::string_view(a).starts_with("--benchmark_repetitions");
        }))
        args_.insert(args_.begin() + 1, herhalingen_.data());
    // Counted before the closing null is added, so argv()[argc()] is null, as in main.
    aantal_ = int(args_.size());
    args_.push_back(nullptr);
}

} // namespace ab
