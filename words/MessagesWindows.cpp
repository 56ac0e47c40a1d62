// The messages on Windows, which has no gettext: the user's interface
// language chooses the catalogue compiled in.
#include "Messages.h"

#include <windows.h>

static bool russianUser = false;

void PrepareMessages()
{
    russianUser = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN;
}

const char* Translated(const char* english)
{
    return russianUser || RussianDataWanted() ? InRussian(english) : english;
}

bool RussianUser()
{
    return russianUser;
}
