// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include "model/app_identity.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace tintory {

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
