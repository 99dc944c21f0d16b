// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include "model/app_identity.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QMessageBox>

namespace tintory {
namespace {

// The filter captions come from Windows, where "*.*" names every file. Qt's own dialog reads the
// pattern literally and would hide every file without a dot in its name, so its list is told to
// show them all; the caption stays as it is. A native dialog has no such list and is left alone.
void ShowEveryFileForStarDotStar(QFileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (model == nullptr) {
        return;
    }
    QStringList patterns = model->nameFilters();
    const QString everyFile = QStringLiteral("*");
    for (QString& pattern : patterns) {
        if (pattern == QLatin1String("*.*")) {
            pattern = everyFile;
        }
    }
    if (patterns != model->nameFilters()) {
        model->setNameFilters(patterns);
    }
}

} // namespace

std::optional<QString> QtSaveDialog::ask(QWidget* parent, const SaveRequest& request) {
    QFileDialog dialog(parent);
    configure(dialog, request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

void QtSaveDialog::configure(QFileDialog& dialog, const SaveRequest& request) {
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Replacing an existing file is confirmed with the user, as the platform does it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.filters.value(request.selectedFilter));
    ShowEveryFileForStarDotStar(dialog);
    // Connected after the dialog's own handler of the list, so this runs once it has set the
    // patterns of the filter the user chose.
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        QObject::connect(types, &QComboBox::activated, &dialog,
                         [&dialog] { ShowEveryFileForStarDotStar(dialog); });
    }
    if (!request.path.isEmpty()) {
        dialog.selectFile(request.path);
    }
    // No default suffix: a name typed without an extension is used exactly as typed.
    dialog.setDefaultSuffix(QString());
}

void SystemClipboard::setPlainText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

QString SystemClipboard::plainText() {
    return QGuiApplication::clipboard()->text();
}

void QtMessageBox::show(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kAppTitle.data(), kAppTitle.size()),
                    text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace tintory
