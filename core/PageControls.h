// The controls of the two pages that the calculation itself reads and
// writes: the work-material and mode radio buttons of the input page
// (dialog 106) and the result fields of the results page (dialog 108).
// The resource script's header includes these, so each id is written once.
#ifndef TOCH_PAGE_CONTROLS_H
#define TOCH_PAGE_CONTROLS_H

// Input page: work material and machining mode
#define IDC_INPUT_CARBON_STEEL          1003
#define IDC_INPUT_GREY_CAST_IRON        1004
#define IDC_INPUT_ROUGHING              1018
#define IDC_INPUT_FINISHING             1019
#define IDC_INPUT_CHROMIUM_STEEL        1056
#define IDC_INPUT_MALLEABLE_CAST_IRON   1057

// Results page: the fields the pass fills
#define IDC_RESULTS_DEPTH_OF_CUT        1047
#define IDC_RESULTS_CUTTING_POWER       1066
#define IDC_RESULTS_MAIN_TIME           1067
#define IDC_RESULTS_CUTTING_SPEED       1073
#define IDC_RESULTS_FEED                1075
#define IDC_RESULTS_SPINDLE_SPEED       1076
#define IDC_RESULTS_ACTUAL_SPEED        1077
#define IDC_RESULTS_CUTTING_FORCE       1078
#define IDC_RESULTS_VERDICT             1079
#define IDC_RESULTS_OPERATION_KIND      1081

#endif
