/*
 * Checks how a computed feed or spindle speed is brought down to what a lathe offers. A model text
 * leads to a passport, whose series of feeds and speeds FitToSeries searches for the largest value
 * not above the computed one. The record tests go the whole way: they fill in texts and numbers,
 * run FindListEntries, then run the calculation step and read the result from the same record.
 * Missing models, zero, infinite and NaN values are followed through as well.
 */
#include "FakePages.h"

#include "pass/CalculationPass.h"

#include "core/ListTexts.h"
#include "machine/MachinePassport.h"
#include "machine/MachineStages.h"
#include "text/Cp1251.h"
#include "ui/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

static const MachinePassport& Lathe(const char* model)
{
    const MachinePassport* passport = FindPassport(model);
    EXPECT_NE(passport, nullptr) << model;
    return *passport;
}

TEST(MachinePassport, SeriesAreAscendingWithTheirLengthsAndBounds)
{
    struct Case {
        const char* model; int longitudinal, cross, speeds;
        double firstSpeed, topSpeed, motorPowerKw, efficiency;
    } cases[] = {
        { "16К20"_cp1251,  24, 24, 22, 12.5, 1600, 10.0, 0.75 },
        { "16Б16П"_cp1251, 24, 21, 21, 20,   2000, 6.3,  0.7 },
        { "1Г340"_cp1251,  8,  5,  9,  45,   2000, 6.0,  0.8 },
    };
    for (const Case& c : cases) {
        const MachinePassport& lathe = Lathe(c.model);
        EXPECT_EQ(lathe.longitudinalFeeds.count, c.longitudinal);
        EXPECT_EQ(lathe.crossFeeds.count, c.cross);
        EXPECT_EQ(lathe.spindleSpeeds.count, c.speeds);
        EXPECT_EQ(lathe.spindleSpeeds.values[0], c.firstSpeed);
        // The series are counted arrays, so the top speed sits at count - 1: index 21 for the
        // first lathe with its 22 speeds.
        EXPECT_EQ(lathe.spindleSpeeds.values[c.speeds - 1], c.topSpeed);
        EXPECT_EQ(lathe.motorPower, c.motorPowerKw);
        EXPECT_EQ(lathe.driveEfficiency, c.efficiency);
        // Strictly ascending, so a repeated value fails too. The fit expected further down is
        // found by a binary search, which relies on this order.
        for (const Series* series : { &lathe.longitudinalFeeds, &lathe.crossFeeds, &lathe.spindleSpeeds })
            for (int i = 1; i < series->count; ++i) EXPECT_LT(series->values[i - 1], series->values[i]) << c.model << ' ' << i;
    }
}

TEST(MachinePassport, FoundOnlyByTheExactModelText)
{
    // The passports run parallel to the model list: one index must name the same lathe in both, or
    // PassportOf would return the data of another machine.
    for (int model = 0; model < MachineModelCount; ++model) {
        EXPECT_STREQ(MachinePassports[model].model, MachineModelList[model]);
        EXPECT_EQ(PassportOf(model), &MachinePassports[model]);
    }
    EXPECT_EQ(PassportOf(NoListEntry), nullptr);
    for (const char* model : { "16К20"_cp1251, "16Б16П"_cp1251, "1Г340"_cp1251 }) EXPECT_NE(FindPassport(model), nullptr);
    // trailing blank, Latin K, lower case, empty
    for (const char* model : { "16К20 "_cp1251, "16K20", "16к20"_cp1251, "1г340"_cp1251, "", "16Б16"_cp1251 }) EXPECT_EQ(FindPassport(model), nullptr);
}

TEST(FitToSeries, LargestValueNotAboveTheGivenOne)
{
    const Series& longitudinal = Lathe("16К20"_cp1251).longitudinalFeeds;
    const Series& speeds1G340 = Lathe("1Г340"_cp1251).spindleSpeeds;
    const Series& speeds16K20 = Lathe("16К20"_cp1251).spindleSpeeds;
    // A value between two offers goes down, not to the nearest: 699.712 becomes 630. Only a
    // positive value below the lowest offer goes up, as 12 does to 45. Zero and negative values
    // pass through, so an empty result is not turned into a usable feed.
    struct Case { const Series* series; double value, fitted; } cases[] = {
        { &longitudinal, 0.3, 0.3 },     { &longitudinal, 0.33, 0.3 },    { &longitudinal, 0.052, 0.05 },
        { &longitudinal, 2.8, 2.8 },     { &longitudinal, 3.0, 2.8 },     { &longitudinal, 0.05, 0.05 },
        { &longitudinal, HUGE_VAL, 2.8 },
        { &speeds1G340, 800, 800 },      { &speeds16K20, 1100, 1000 },    { &speeds16K20, 699.712, 630 },
        // below the lowest: the lowest, unless nothing positive was computed
        { &longitudinal, 0.04, 0.05 },   { &speeds1G340, 12, 45 },        { &speeds16K20, 1e-300, 12.5 },
        { &longitudinal, 0, 0 },         { &longitudinal, -0.5, -0.5 },   { &longitudinal, -HUGE_VAL, -HUGE_VAL },
    };
    for (const Case& c : cases) EXPECT_EQ(FitToSeries(c.value, *c.series), c.fitted) << c.value;

    // NaN compares unequal even to itself, so it cannot stand in the table above.
    EXPECT_TRUE(std::isnan(FitToSeries(std::nan(""), longitudinal)));
    // -0.0 equals 0.0, so only the sign bit shows that the value came back untouched.
    EXPECT_TRUE(std::signbit(FitToSeries(-0.0, longitudinal)));
}

// A stepless drive offers every value of its range: inside it a value
// stays, above it the top is taken, a positive value below it is lifted to
// the lowest, and a value that is not positive stays as it is.
TEST(FitToSeries, StepslessRangeKeepsWhatItOffers)
{
    static const double bounds[] = { 0.01, 2.8 };
    // With the last member true the two values are the bounds of a range; with false, as further
    // down, they are two separate offers.
    const Series range = { bounds, 2, true };
    // The neighbouring doubles of 2.8 test the upper bound to the last bit: the one below stays as
    // it is, the one above is cut to 2.8.
    struct Case { double value, fitted; } cases[] = {
        { 0.5, 0.5 },   { 0.333, 0.333 }, { 0.01, 0.01 }, { 2.8, 2.8 },  { std::nextafter(2.8, 0.0), std::nextafter(2.8, 0.0) },
        { 3.0, 2.8 },   { HUGE_VAL, 2.8 }, { std::nextafter(2.8, 3.0), 2.8 },
        { 0.005, 0.01 }, { 1e-300, 0.01 },
        { 0, 0 },       { -0.5, -0.5 },   { -HUGE_VAL, -HUGE_VAL },
    };
    for (const Case& c : cases) EXPECT_EQ(FitToSeries(c.value, range), c.fitted) << c.value;
    EXPECT_TRUE(std::isnan(FitToSeries(std::nan(""), range)));
    EXPECT_TRUE(std::signbit(FitToSeries(-0.0, range)));

    // The same two values as a list offer only themselves.
    const Series list = { bounds, 2, false };
    // 0.5 lies between the two offers and falls to the lower one, whereas the stepless range keeps
    // it.
    EXPECT_EQ(FitToSeries(0.5, list), 0.01);
    EXPECT_EQ(FitToSeries(3.0, list), 2.8);
}

// Every offer of every series, the values halfway between neighbours and
// just beside each offer: the fit is the last offer not above the value.
TEST(FitToSeries, EveryOfferOfEveryLathe)
{
    for (const MachinePassport& passport : MachinePassports) {
        for (const Series* series : { &passport.longitudinalFeeds, &passport.crossFeeds, &passport.spindleSpeeds }) {
            const double* first = series->values;
            const double* last = first + series->count;
            for (const double* offer = first; offer < last; ++offer) {
                // Four probes for an offer: itself, the next double above, the next below and the
                // midpoint to its neighbour. The last offer has no neighbour, so its double is
                // taken, which lies beyond the top.
                double values[] = { *offer, std::nextafter(*offer, HUGE_VAL), std::nextafter(*offer, 0.0),
                                    offer + 1 < last ? (offer[0] + offer[1]) / 2 : *offer * 2 };
                for (double value : values) {
                    // upper_bound gives the first offer greater than the value, so the one before
                    // it is the last not above. For a value below the first offer there is nothing
                    // before it, hence the separate branch, reached by the probe just under the
                    // first offer.
                    double expected = value < *first ? *first : *(std::upper_bound(first, last, value) - 1);
                    EXPECT_EQ(FitToSeries(value, *series), expected) << passport.model << " " << value;
                }
            }
        }
    }
}

// Takes the record from empty to fitted. The handbook feed goes in through r.feed and the fitted
// one comes back in the same field.
static void FitFeed(CalcRecord& r, const char* model, const char* cutter, double handbookFeed)
{
    // Starting from a zeroed record keeps the motor data and entries of an earlier case out of
    // this one.
    r = CalcRecord{};
    std::strcpy(r.machineModel, model);
    std::strcpy(r.cutterType, cutter);
    r.feed = handbookFeed;
    // Turns the texts just copied into list entries, so it has to follow the copying and precede
    // the fit.
    FindListEntries(r);
    FitFeedToMachine(r);
}

using FeedFitting = RecordTest;

TEST_F(FeedFitting, SeriesByCutterType)
{
    // The cutter decides which series applies: on one lathe 0.5 stays 0.5 for the through-turning
    // cutter but drops to 0.3 for the facing cutter, which takes the cross feeds. Without a known
    // model or cutter no series can be chosen, and 1.1 stays 1.1.
    struct Case { const char* model; const char* cutter; double handbook, fitted; const char* shown; } cases[] = {
        { "16К20"_cp1251,  "проходной"_cp1251, 1.1,  1.0,  "1.000" }, { "16К20"_cp1251,  "проходной"_cp1251, 0.3, 0.3, "0.300" },
        { "16К20"_cp1251,  "проходной"_cp1251, 3.5,  2.8,  "2.800" }, { "16Б16П"_cp1251, "отрезной"_cp1251,  0.09, 0.08, "0.080" },
        { "16Б16П"_cp1251, "проходной"_cp1251, 0.09, 0.08, "0.080" }, { "1Г340"_cp1251,  "подрезной"_cp1251, 0.5, 0.3, "0.300" },
        { "1Г340"_cp1251,  "проходной"_cp1251, 0.5,  0.5,  "0.500" }, { "1Г340"_cp1251,  "расточной"_cp1251, 1.3, 1.0, "1.000" },
        { "16К20"_cp1251,  "подрезной"_cp1251, 0.5,  0.5,  "0.500" }, { "16К20"_cp1251,  "подрезной"_cp1251, 0.45, 0.4, "0.400" },
        { "16К20"_cp1251,  "прорезной"_cp1251, 1.5,  1.4,  "1.400" }, { "",       "проходной"_cp1251, 1.1, 1.1, "1.100" },
        { "16К20"_cp1251,  "",          1.1,  1.1,  "1.100" }, { "16К20"_cp1251,  "проходной"_cp1251, 0,   0,   "0.000" },
    };
    for (const Case& c : cases) {
        FitFeed(record, c.model, c.cutter, c.handbook);
        EXPECT_EQ(record.feed, c.fitted) << c.handbook;
        EXPECT_EQ(Shown(record.feed), c.shown);
    }
}

TEST_F(FeedFitting, DriveDataLoadedWheneverTheLatheIsKnown)
{
    // The empty cutter leaves the feed without a series, yet the motor power and efficiency depend
    // on the model alone.
    FitFeed(record, "16Б16П"_cp1251, "", 0.5);
    EXPECT_EQ(record.motorPower, 6.3);
    EXPECT_EQ(record.driveEfficiency, 0.7);
    FitFeed(record, "", "проходной"_cp1251, 0.5);
    EXPECT_EQ(record.motorPower, 0);
    EXPECT_EQ(record.driveEfficiency, 0);
}

using SpindleSpeed = RecordTest;

TEST_F(SpindleSpeed, FittedToTheLatheOnTheBlankDiameter)
{
    // First case: 1000 * 175.857 / (pi * 80) gives 699.712 rpm, fitted to 630, and pi * 80 * 630 /
    // 1000 gives back 158.336. The case built from 800 must not come out a hair below 800, or the
    // fit would take the next lower speed.
    struct Case { const char* model; double speed, blank; const char* spindle; const char* actual; } cases[] = {
        { "16К20"_cp1251,  175.85689538733718, 80, "630.000",  "158.336" },
        { "16Б16П"_cp1251, 100,                150, "200.000", "94.248" },
        { "1Г340"_cp1251,  300,                40,  "2000.000", "251.327" },
        { "",       175.85689538733718, 80, "699.712",  "175.857" },
        { "1Г340"_cp1251,  800 * 40 * 3.1415926536 / 1000, 40, "800.000", "100.531" },
        { "16К20"_cp1251,  1,                  4000, "12.500", "157.080" },   // below the lowest speed
        { "16К20"_cp1251,  0,                  80,   "0.000",  "0.000" },
        { "16К20"_cp1251,  100,                0,    "1600.000", "0.000" },
        { "",       100,                0,    "бесконечность"_cp1251, "не число"_cp1251 },
    };
    for (const Case& c : cases) {
        record = CalcRecord{};
        std::strcpy(record.machineModel, c.model);
        record.cuttingSpeed = c.speed;
        record.blankDiameter = c.blank;
        FindListEntries(record);
        // A zero diameter makes the computed speed infinite. A known lathe cuts it to its top,
        // 1600, and the actual speed is 0; with no lathe it stays infinite, and infinity times
        // zero is NaN.
        ComputeSpindleSpeed(record);
        EXPECT_EQ(Shown(record.spindleSpeed), c.spindle) << c.speed << ' ' << c.blank;
        EXPECT_EQ(Shown(record.actualSpeed), c.actual) << c.speed << ' ' << c.blank;
    }
}
