// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a file built into the program.
#include "qt/resource_bytes.h"

#include <QResource>

namespace yolkanto {

QByteArray resourceBytes(const QString& path) {
    QResource file(path);
    if (!file.isValid()) return {};
    if (file.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), file.size());
    return file.uncompressedData();
}

}  // namespace yolkanto
