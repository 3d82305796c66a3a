#include "support/verhouding.h"

#include <cstdio>

namespace ab {

void VerhoudingReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &r : runs) {
        if (r.error_occurred || !(r.run_type == Run::RT_Iteration || r.aggregate_name == "median"))
            continue;
        const std::string naam =
            r.run_name.args.empty() ? r.run_name.function_name : r.run_name.function_name + "/" + r.run_name.args;
        // Seconds, whatever unit the benchmark shows.
        tijden[naam] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
}

double VerhoudingReporter::tijd(const std::string &a) const
{
    const auto x = tijden.find(a);
    return x != tijden.end() ? x->second : 0.0;
}

double VerhoudingReporter::verhouding(const std::string &a, const std::string &b) const
{
    const double x = tijd(a), y = tijd(b);
    return x > 0 && y > 0 ? x / y : 0.0;
}

void VerhoudingReporter::druk(const std::string &a, const std::string &b) const
{
    if (const double v = verhouding(a, b); v > 0)
        std::printf("%s / %s = %.2f\n", a.c_str(), b.c_str(), v);
}

} // namespace ab
