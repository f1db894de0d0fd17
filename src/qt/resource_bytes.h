// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a file built into the program.
#pragma once

#include <QByteArray>
#include <QString>

namespace yolkanto {

// Read where they lie inside the program when stored uncompressed, so that only the parts in use
// take memory; unpacked into a copy otherwise. Empty when there is no such file.
QByteArray resourceBytes(const QString& path);

}  // namespace yolkanto
