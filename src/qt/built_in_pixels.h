// SPDX-License-Identifier: GPL-3.0-or-later
// The prepared pictures the program carries inside itself, under :/pixels/.
#pragma once

#include <QByteArray>
#include <QString>

namespace yolkanto {

// The prepared bytes of the picture of that file name ("ImageC10.gif"), where they lie in the
// program; empty when it carries no such picture.
QByteArray builtInPixels(const QString& name);

// Lets go of the pages of them that have been read. They are the program file's own pages and
// never written, so the system reads them back from the file if they are wanted again; meanwhile
// the memory holds only the pictures unpacked, not their packed bytes as well.
void releaseBuiltInPixels();

}  // namespace yolkanto
