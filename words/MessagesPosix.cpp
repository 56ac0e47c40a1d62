// The messages on Linux: GNU gettext, with the catalogue installed under
// share/locale (the build tree's when the program runs from there).
#include "Messages.h"

#include <clocale>
#include <cstring>
#include <libintl.h>
#include <limits.h>
#include <string>
#include <unistd.h>

static const char MessageDomain[] = "toch-calc";

// The catalogues beside the program, in ../share/locale from its folder:
// where it is installed, that is the installed folder; in the build tree,
// the build tree's (the tests run toch-calc uninstalled). A program copied
// elsewhere falls back to the folder it was built to be installed in.
static std::string CatalogueFolder()
{
    char program[PATH_MAX];
    ssize_t size = readlink("/proc/self/exe", program, sizeof program - 1);
    if (size > 0) {
        std::string folder(program, static_cast<std::size_t>(size));
        folder.erase(folder.find_last_of('/') + 1);
        folder += "../share/locale";
        std::string catalogue = folder + "/ru/LC_MESSAGES/" + MessageDomain + ".mo";
        if (access(catalogue.c_str(), R_OK) == 0) return folder;
    }
    return TOCH_LOCALE_DIR;
}

// Only the messages follow the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG as
// gettext reads them): numbers and letter classes stay those of C. toch-calc
// speaks UTF-8 whatever the locale's character set, its own messages and the
// C library's (strerror) alike.
void PrepareMessages()
{
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(MessageDomain, CatalogueFolder().c_str());
    bind_textdomain_codeset(MessageDomain, "UTF-8");
    bind_textdomain_codeset("libc", "UTF-8");
}

const char* Translated(const char* english)
{
    return RussianDataWanted() ? InRussian(english) : dgettext(MessageDomain, english);
}

// The header of the catalogue gettext chose names its language.
bool RussianUser()
{
    return std::strstr(dgettext(MessageDomain, ""), "Language: ru\n") != nullptr;
}
