// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up benchmark: a bare Qt 6 Widgets window of the same weight as
// Tintory's main window (a menu bar, a status bar, three sliders, six option buttons, two text
// areas), with nothing behind it.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Edit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    auto* client = new QWidget(&window);
    for (int i = 0; i < 6; ++i) {
        (new QRadioButton(QStringLiteral("Option"), client))->setGeometry(8, 24 + 16 * i, 105, 13);
    }
    for (int i = 0; i < 3; ++i) {
        auto* slider = new QScrollBar(Qt::Horizontal, client);
        slider->setRange(0, 255);
        slider->setGeometry(8, 120 + 24 * i, 193, 17);
    }
    (new QPlainTextEdit(client))->setGeometry(29, 232, 401, 49);
    (new QPlainTextEdit(client))->setGeometry(29, 304, 401, 65);
    window.setCentralWidget(client);
    window.statusBar()->showMessage(QStringLiteral("Status"));
    window.setFixedSize(459, 412);
    window.show();
    return QApplication::exec();
}
