// The calculation's view of the pages, served without a window: the
// material and mode buttons answer from the job, and the texts the pass
// writes into the results page are kept for output, exactly as shown.
#ifndef TOCH_CLI_RESULT_CAPTURE_H
#define TOCH_CLI_RESULT_CAPTURE_H

#include "core/CalcRecord.h"
#include "core/TextNumber.h"

#include <string>
#include <string_view>

// The fields of the results page, top to bottom
enum ResultField {
    OperationKindResult, DepthOfCutResult, FeedResult, CuttingSpeedResult, SpindleSpeedResult,
    ActualSpeedResult, CuttingForceResult, CuttingPowerResult, VerdictResult, MainTimeResult,
    ResultFieldCount
};

struct ResultFieldInfo {
    int         controlId;  // control of the results page
    const char* csvName;    // output column
    const char* label;      // caption on the results page, UTF-8 (empty: none)
    const char* unit;       // unit beside the field, UTF-8 (empty: none)
};
extern const ResultFieldInfo ResultFields[ResultFieldCount];

// Which radio buttons of the input page the next pass finds checked.
void CheckInputButtons(WorkMaterial material, MachiningMode mode);

// A text of the results page, Windows-1251. The longest text the pass
// writes into a result field is a formatted number. After the text stand
// ResultPadding bytes '0', so that a short text can be looked at in whole
// words whatever its length.
const std::size_t ResultPadding = 16;
struct ResultText {
    char        bytes[NumberTextSize + ResultPadding];
    std::size_t length;
    std::string_view View() const { return std::string_view(bytes, length); }
};

// Texts of the results page as the last pass left them.
extern ResultText resultTexts[ResultFieldCount];

// Did the last pass end with the error box, and with what text?
extern bool errorBoxShown;
extern std::string errorBoxText;

// Runs the pass on the record, with empty result fields and no box before
// it. The job's columns have found the list entries as they were stored.
void RunCalculationPass();

#endif
