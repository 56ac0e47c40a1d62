// The resource generator's work: a resource script in, the layer's
// resource tables (C++ source) out.
#ifndef TOCH_PLATFORM_RESOURCE_SCRIPT_H
#define TOCH_PLATFORM_RESOURCE_SCRIPT_H

#include <string>
#include <vector>

// Compiles the script text; path names it in errors, and its folder is
// where its images and includes are found before includeFolders. False,
// with error "path:line: what", for anything the generator does not know.
bool CompileResourceScript(const std::string& path, const std::string& text, const std::vector<std::string>& includeFolders,
                           std::string& generated, std::string& error);

#endif
