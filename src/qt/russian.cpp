// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Russian, like the game's.
#include "qt/russian.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <utility>

namespace yolkanto {

void speakRussian(QCoreApplication& app) {
    static bool spoken = false;
    if (std::exchange(spoken, true)) return;
    // The translator belongs to the application and lives as long as it does.
    auto translator = new QTranslator(&app);
    auto folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QStringLiteral("qtbase_ru"), folder)) {
        QCoreApplication::installTranslator(translator);
        return;
    }
    delete translator;
    std::fprintf(stderr,
                 "yolkanto: Qt's Russian texts (qtbase_ru.qm) are not in %s; Qt's own texts stay English\n",
                 folder.toUtf8().constData());
}

}  // namespace yolkanto
