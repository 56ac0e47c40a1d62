// Resource ids of the calculator: menu, dialogs, icon, bitmaps and the
// controls of each page. The numbers are fixed: the resource script and
// the pages refer to them, and ui/PageBinding.cpp ties the controls the
// calculation reads and writes to what they stand for.
#ifndef TOCH_RESOURCE_H
#define TOCH_RESOURCE_H

#define IDC_STATIC                      (-1)

// Main menu and its commands
#define IDM_MAIN_MENU                   101
#define IDM_HELP_CONTENTS               40016
#define IDM_HELP_ABOUT                  40017
#define IDM_FILE_SAVE                   40018
#define IDM_FILE_EXIT                   40019
#define IDM_FILE_PRINT                  40020
#define IDM_CALC_NEW                    40021
#define IDM_CALC_TRACE                  40022

// Icon and menu item bitmaps
#define IDI_LATHE                       111
#define IDB_NEW                         112
#define IDB_SAVE                        113
#define IDB_PRINT                       115
#define IDB_ABOUT                       116

// Wizard bar (dialog 105)
#define IDD_WIZARD_BAR                  105
#define IDC_WIZARD_HELP                 1005
#define IDC_WIZARD_DONE                 1006
#define IDC_WIZARD_NEXT                 1007
#define IDC_WIZARD_BACK                 1008
#define IDC_WIZARD_STEP                 1088

// Input page (dialog 106)
#define IDD_INPUT_PAGE                  106
#define IDC_INPUT_ROUGHNESS             1001
#define IDC_INPUT_STRENGTH              1002
#define IDC_INPUT_CUTTER_TYPE           1015
#define IDC_INPUT_TOOL_GRADE            1016
#define IDC_INPUT_MACHINE_MODEL         1017
#define IDC_INPUT_CLEARANCE_ANGLE       1027
#define IDC_INPUT_RAKE_ANGLE            1028
#define IDC_INPUT_INCLINATION_ANGLE     1029
#define IDC_INPUT_APPROACH_ANGLE        1030
#define IDC_INPUT_MINOR_APPROACH_ANGLE  1031
#define IDC_INPUT_NOSE_RADIUS           1032
#define IDC_INPUT_PART_DIAMETER         1043
#define IDC_INPUT_BLANK_DIAMETER        1044
#define IDC_INPUT_EXTENT                1045
#define IDC_INPUT_STRENGTH_LABEL        1053
#define IDC_INPUT_EXTENT_LABEL          1063
#define IDC_INPUT_BLANK_TYPE            1067

// Input page: work material and machining mode
#define IDC_INPUT_CARBON_STEEL          1003
#define IDC_INPUT_GREY_CAST_IRON        1004
#define IDC_INPUT_ROUGHING              1018
#define IDC_INPUT_FINISHING             1019
#define IDC_INPUT_CHROMIUM_STEEL        1056
#define IDC_INPUT_MALLEABLE_CAST_IRON   1057

// Results page (dialog 108) and the fields the calculation fills
#define IDD_RESULTS_PAGE                108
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
