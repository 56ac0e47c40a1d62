// Parsing a resource script that has been read: its statements (ICON,
// BITMAP, MENU, DIALOG and DIALOGEX with their controls, LANGUAGE) into
// the resource model.
#ifndef TOCH_RCGEN_SCRIPT_PARSER_H
#define TOCH_RCGEN_SCRIPT_PARSER_H

#include "ResourceModel.h"
#include "ScriptReader.h"

namespace rcgen {

// Texts become Windows-1251; images are read beside the script. Throws
// Failure at the line of any other statement, option or control.
ResourceModel ParseScript(const Script& script);

}

#endif
