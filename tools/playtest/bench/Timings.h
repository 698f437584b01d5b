#pragma once

#include <ctime>
#include <vector>

/// In milliseconds.
double ReadClock(clockid_t clock);

/// Milliseconds since it was made.
class Stopwatch {
public:
    double Elapsed() const { return ReadClock(CLOCK_MONOTONIC) - _start; }
    /// Those of them that this thread spent working, which a busy machine changes little.
    double Worked() const { return ReadClock(CLOCK_THREAD_CPUTIME_ID) - _startWork; }

private:
    double _start = ReadClock(CLOCK_MONOTONIC);
    double _startWork = ReadClock(CLOCK_THREAD_CPUTIME_ID);
};

/// Times in milliseconds. Their median leaves out first uses and what else the machine was doing.
class Timings {
public:
    void Add(double milliseconds) { _times.push_back(milliseconds); }
    double Median() const;

private:
    std::vector<double> _times;
};

/// To the three decimals that a report shows.
double Rounded(double figure);
