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

// The row whose band holds value: the first whose upper bound is not below
// it. nullptr when none is (a value above the last bound, or one that is
// not a number).
template <class Row, class Bound, std::size_t N>
const Row* FindBand(const Row (&rows)[N], Bound Row::*upperBound, Bound value)
{
    for (const Row& row : rows)
        if (value <= row.*upperBound) return &row;
    return nullptr;
}

#endif
