// yolkanto-script [FILE]: plays a scenario against the game without a window.
#include <QApplication>
#include <QDir>

#include <fstream>
#include <iostream>

#include "script_runner.h"

int main(int argc, char** argv) {
    // Screenshots are painted off screen; no display is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The script's output is the game's; Qt's own chatter stays out of it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    auto folder = QDir::cleanPath(QCoreApplication::applicationDirPath()).toStdString();
    if (argc > 2) {
        std::cerr << "usage: yolkanto-script [FILE]\n";
        return yolkanto::ScriptWrong;
    }
    if (argc == 2) {
        std::ifstream file(argv[1]);
        if (!file) {
            std::cerr << "yolkanto-script: cannot read " << argv[1] << '\n';
            return yolkanto::ScriptWrong;
        }
        return yolkanto::runScript(file, std::cout, std::cerr, folder);
    }
    return yolkanto::runScript(std::cin, std::cout, std::cerr, folder);
}
