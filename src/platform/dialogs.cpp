// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include "model/app_identity.h"

#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QMessageBox>

namespace tintory {
namespace {

// The filter captions come from Windows, where "*.*" names every file and ";" separates the
// patterns of one filter. Qt's own dialog reads "*.*" literally, hiding every file without a dot
// in its name, and takes "*.htm;*.html" for one pattern, so its list is given the patterns as
// Windows reads them; the caption stays as it is. A native dialog has no such list.
void ReadPatternsAsWindowsDoes(QFileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (model == nullptr) {
        return;
    }
    QStringList patterns;
    for (const QString& given : model->nameFilters()) {
        for (const QString& pattern : given.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
    }
    if (patterns != model->nameFilters()) {
        model->setNameFilters(patterns);
    }
}

void Prepare(QFileDialog& dialog, const FileRequest& request, QFileDialog::AcceptMode accept,
             QFileDialog::FileMode mode) {
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.filters.value(request.selectedFilter));
    ReadPatternsAsWindowsDoes(dialog);
    // Connected after the dialog's own handler of the list, so this runs once it has set the
    // patterns of the filter the user chose.
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        QObject::connect(types, &QComboBox::activated, &dialog,
                         [&dialog] { ReadPatternsAsWindowsDoes(dialog); });
    }
}

std::optional<QString> ChosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtSaveDialog::ask(QWidget* parent, const SaveRequest& request) {
    QFileDialog dialog(parent);
    configure(dialog, request);
    return ChosenFile(dialog);
}

void QtSaveDialog::configure(QFileDialog& dialog, const SaveRequest& request) {
    Prepare(dialog, request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    // Replacing an existing file is confirmed with the user, as the platform does it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!request.path.isEmpty()) {
        dialog.selectFile(request.path);
    }
    // No default suffix: a name typed without an extension is used exactly as typed.
    dialog.setDefaultSuffix(QString());
}

std::optional<QString> QtOpenDialog::ask(QWidget* parent, const OpenRequest& request) {
    QFileDialog dialog(parent);
    configure(dialog, request);
    return ChosenFile(dialog);
}

void QtOpenDialog::configure(QFileDialog& dialog, const OpenRequest& request) {
    Prepare(dialog, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    if (QFileInfo(request.path).isDir()) {
        dialog.setDirectory(request.path);
    } else if (!request.path.isEmpty()) {
        dialog.selectFile(request.path);
    }
}

std::optional<QColor> QtColourDialog::ask(QWidget* parent, const QColor& initial) {
    QColorDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedColor();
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
