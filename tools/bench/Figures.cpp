/*
 * Reads POSIX clocks as seconds and turns lists of samples into the report's aligned lines; empty
 * samples give 0.
 */
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "tools/bench/Bench.h"

namespace bench {

double Seconds(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double Wall() { return Seconds(CLOCK_MONOTONIC); }
double ThreadCpu() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }
double ProcessCpu() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Nearest rank, without interpolation: for 500 samples and q = 0.99, 494.01 + 0.5 truncates to
    // index 494.
    const size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v)
        s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

void Row(const char* what, const std::string& figure) { std::printf("  %-52s %s\n", what, figure.c_str()); }

std::string Fmt(const char* format, double a, double b, double c) {
    // Longer text is cut to 159 characters; arguments the format does not use are ignored.
    char buf[160];
    std::snprintf(buf, sizeof buf, format, a, b, c);
    return buf;
}

} // namespace bench
