// A few names of the program's resource.h (see windows.h).
#ifndef TOCH_FUZZ_RESOURCE_H
#define TOCH_FUZZ_RESOURCE_H
#define IDD_WIZARD_BAR                  105
#define IDC_WIZARD_NEXT                 1007
#endif
