// Handbook tables index their rows by bands of a number. A band excludes its
// lower bound and includes its upper one; the first band of a table has no
// lower bound. A table lists each band by its upper bound, ascending, and
// an open last band by an infinite bound.
#ifndef TOCH_BANDS_H
#define TOCH_BANDS_H

#include <cstddef>
#include <limits>

const double Unbounded = std::numeric_limits<double>::infinity();
const int    UnboundedAngle = std::numeric_limits<int>::max();

// The first row whose band holds value, or nullptr when none does (a value
// above the last bound, or one that is not a number). The bounds ascend, so
// the bands below value are the rows before it: counted without a branch,
// for a band that changes from job to job is no pattern to predict.
template <class Row, class Bound, std::size_t N>
const Row* FindBand(const Row (&rows)[N], Bound Row::*upperBound, Bound value)
{
    std::size_t below = 0;
    for (const Row& row : rows) below += !(value <= row.*upperBound);
    return below < N ? &rows[below] : nullptr;
}

#endif
