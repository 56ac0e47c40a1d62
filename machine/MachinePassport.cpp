// Passport data of the lathes 16К20, 16Б16П and 1Г340 (feed box and gearbox
// tables of their manuals): longitudinal and cross feeds in mm/rev, spindle
// speeds in 1/min, each series ascending; motor power in kW. Feeds are
// written as the same decimals as the handbook feeds, so equal feeds compare
// equal. Then the lookup over these and the lathes of the passport file.
#include "MachinePassport.h"

#include "LathesFile.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

// 16К20
static const double Lathe16K20LongitudinalFeedsMmPerRev[] = {
    0.05, 0.06, 0.075, 0.09, 0.1, 0.125, 0.15, 0.175, 0.2, 0.25, 0.3, 0.35,
    0.4, 0.5, 0.6, 0.7, 0.8, 1.0, 1.2, 1.4, 1.6, 2.0, 2.4, 2.8,
};
static const double Lathe16K20CrossFeedsMmPerRev[] = {
    0.025, 0.03, 0.0375, 0.045, 0.05, 0.0625, 0.075, 0.0875, 0.1, 0.125, 0.15, 0.175,
    0.2, 0.25, 0.3, 0.35, 0.4, 0.5, 0.6, 0.7, 0.8, 1.0, 1.2, 1.4,
};
static const double Lathe16K20SpindleSpeedsPerMin[] = {
    12.5, 16, 20, 25, 31.5, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400,
    500, 630, 800, 1000, 1250, 1600,
};

// 16Б16П
static const double Lathe16B16PLongitudinalFeedsMmPerRev[] = {
    0.05, 0.06, 0.07, 0.08, 0.1, 0.12, 0.15, 0.17, 0.2, 0.25, 0.3, 0.35,
    0.4, 0.5, 0.6, 0.7, 0.8, 1.0, 1.2, 1.4, 1.6, 2.0, 2.4, 2.8,
};
static const double Lathe16B16PCrossFeedsMmPerRev[] = {
    0.025, 0.05, 0.06, 0.07, 0.08, 0.1, 0.12, 0.15, 0.17, 0.2, 0.25, 0.3,
    0.35, 0.4, 0.5, 0.6, 0.7, 0.8, 1.0, 1.2, 1.4,
};
static const double Lathe16B16PSpindleSpeedsPerMin[] = {
    20, 25, 31.5, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630,
    800, 1000, 1250, 1600, 2000,
};

// 1Г340
static const double Lathe1G340LongitudinalFeedsMmPerRev[] = {
    0.035, 0.06, 0.12, 0.25, 0.5, 1.0, 1.6, 2.0,
};
static const double Lathe1G340CrossFeedsMmPerRev[] = {
    0.02, 0.15, 0.3, 0.6, 0.8,
};
static const double Lathe1G340SpindleSpeedsPerMin[] = {
    45, 60, 100, 150, 265, 475, 800, 1180, 2000,
};

template <int N>
static constexpr Series SeriesOf(const double (&values)[N]) { return Series{ values, N, false }; }

const MachinePassport MachinePassports[MachineModelCount] = {
    { MachineModelList[0], SeriesOf(Lathe16K20LongitudinalFeedsMmPerRev), SeriesOf(Lathe16K20CrossFeedsMmPerRev),
      SeriesOf(Lathe16K20SpindleSpeedsPerMin), 10.0, 0.75 },
    { MachineModelList[1], SeriesOf(Lathe16B16PLongitudinalFeedsMmPerRev), SeriesOf(Lathe16B16PCrossFeedsMmPerRev),
      SeriesOf(Lathe16B16PSpindleSpeedsPerMin), 6.3, 0.7 },
    { MachineModelList[2], SeriesOf(Lathe1G340LongitudinalFeedsMmPerRev), SeriesOf(Lathe1G340CrossFeedsMmPerRev),
      SeriesOf(Lathe1G340SpindleSpeedsPerMin), 6.0, 0.8 },
};

int KnownLatheCount()
{
    return MachineModelCount + static_cast<int>(fileLathes.size());
}

// The file lathes by model, so that a file of thousands costs a job what
// three do; made anew when the lathes were read again.
static std::unordered_map<std::string_view, int> fileLathesByModel;
static unsigned indexedReadings = 0;
static std::size_t indexedLathes = 0;

static void IndexFileLathes()
{
    if (indexedReadings == lathesReadings && indexedLathes == fileLathes.size()) return;
    fileLathesByModel.clear();
    for (std::size_t i = 0; i < fileLathes.size(); ++i)
        fileLathesByModel.emplace(fileLathes[i].model, MachineModelCount + static_cast<int>(i));
    indexedReadings = lathesReadings;
    indexedLathes = fileLathes.size();
}

int FindLathe(const char* machineModel)
{
    int builtIn = FindListEntry(MachineModelList, machineModel);
    if (builtIn != NoListEntry || fileLathes.empty()) return builtIn;
    IndexFileLathes();
    auto lathe = fileLathesByModel.find(machineModel);
    return lathe == fileLathesByModel.end() ? NoListEntry : lathe->second;
}

const MachinePassport* PassportOf(int lathe)
{
    if (lathe == NoListEntry) return nullptr;
    if (lathe < MachineModelCount) return &MachinePassports[lathe];
    return &fileLathes[static_cast<std::size_t>(lathe - MachineModelCount)].passport;
}

const MachinePassport* FindPassport(const char* machineModel)
{
    return PassportOf(FindLathe(machineModel));
}

void NoteSeriesFit(HandbookLookups& notes, HandbookTable table, const Series& series, LookupInput input,
                   double value, double fitted)
{
    const double* first = series.values;
    int row = NoRow;
    if (fitted > 0) row = static_cast<int>(std::upper_bound(first, first + series.count, fitted) - first) - 1;
    NoteLookup(notes, table, row, { { input, value } });
}

double FitToSeries(double value, const Series& series)
{
    const double* first = series.values;
    const double* last = series.values + series.count;
    // Below the lowest: the lathe's nearest offer, unless there is no feed
    // or speed at all (or not a number), which must not pass for one.
    if (!(value >= *first)) return value > 0 ? *first : value;
    if (series.stepless) return std::min(value, last[-1]);
    // The highest offer not above value
    return *(std::upper_bound(first, last, value) - 1);
}
