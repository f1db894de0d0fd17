// SPDX-License-Identifier: GPL-3.0-or-later
// The folder that holds the running program, named as the file system names it.
#pragma once

#include <string>

namespace yolkanto {

// The bytes of the folder's path, whatever they are (a name in Latin-1 stays in Latin-1), so
// that the files beside the program are found; without a trailing separator, "" when the
// system cannot say.
std::string runningProgramFolder();

}  // namespace yolkanto
