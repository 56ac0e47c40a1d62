// Writing the resource model as the layer's resource tables: a C++ source
// that defines platform::ProgramResources (platform/src/Resources.h).
#ifndef TOCH_RCGEN_TABLE_WRITER_H
#define TOCH_RCGEN_TABLE_WRITER_H

#include "ResourceModel.h"

#include <string>

namespace rcgen {

// An empty table still gets one placeholder row, as C++ has no empty
// arrays; the counts leave it out.
std::string WriteTables(const ResourceModel& model);

}

#endif
