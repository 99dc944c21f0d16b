// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_module.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tintory::Main();
    return QApplication::exec();
}
