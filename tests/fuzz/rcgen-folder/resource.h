// The names of resource.h the seed scripts use (see windows.h).
#ifndef TOCH_FUZZ_RESOURCE_H
#define TOCH_FUZZ_RESOURCE_H
#define IDB_NEW                         112
#define IDC_WIZARD_BACK                 1008
#define IDC_WIZARD_DONE                 1006
#define IDC_WIZARD_HELP                 1005
#define IDC_WIZARD_NEXT                 1007
#define IDC_WIZARD_STEP                 1088
#define IDD_WIZARD_BAR                  105
#define IDI_LATHE                       111
#define IDM_CALC_NEW                    40021
#define IDM_FILE_EXIT                   40019
#define IDM_FILE_PRINT                  40020
#define IDM_FILE_SAVE                   40018
#define IDM_HELP_ABOUT                  40017
#define IDM_HELP_CONTENTS               40016
#define IDM_MAIN_MENU                   101
#endif
