// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include "platform/app_texts.h"
#include "platform/system_path.h"

#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

namespace tintory {
namespace {

// The filter captions come from Windows, where "*.*" names every file and ";" separates the
// patterns of one filter. Each dialog is given the patterns as Windows reads them, while the user
// sees the caption as it is.
QStringList PatternsAsWindowsReadsThem(const QStringList& given) {
    QStringList patterns;
    for (const QString& entry : given) {
        for (const QString& pattern : entry.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
    }
    return patterns;
}

// Qt's own dialog lists the caption as it is and filters its list by the caption's patterns,
// "*.*" literally and "*.htm;*.html" as one pattern, so its list is given the patterns instead.
void ReadPatternsAsWindowsDoes(QFileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (model == nullptr) {
        return;
    }
    const QStringList patterns = PatternsAsWindowsReadsThem(model->nameFilters());
    if (patterns != model->nameFilters()) {
        model->setNameFilters(patterns);
    }
}

// A native dialog (the GTK theme's, the desktop portal's) shows a filter by the text before its
// "(" and reads the patterns between the parentheses as separated by blanks, so it is given
// "Caption (*.htm *.html)": it shows the same caption and filters by what the caption promises.
QString ForNativeDialog(const QString& filter) {
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    if (open < 0 || !filter.endsWith(QLatin1Char(')'))) {
        return filter;
    }
    const QString patterns = filter.mid(open + 1, filter.size() - open - 2);
    return filter.left(open + 1) +
           PatternsAsWindowsReadsThem(patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
               .join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

void Prepare(QFileDialog& dialog, const FileRequest& request, QFileDialog::AcceptMode accept,
             QFileDialog::FileMode mode) {
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    // Qt builds its own dialog's widgets only where the platform has no native dialog.
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (types == nullptr) {
        QStringList filters;
        for (const QString& filter : request.filters) {
            filters << ForNativeDialog(filter);
        }
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.selectedFilter));
        return;
    }
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.filters.value(request.selectedFilter));
    ReadPatternsAsWindowsDoes(dialog);
    // Connected after the dialog's own handler of the list, so this runs once it has set the
    // patterns of the filter the user chose.
    QObject::connect(types, &QComboBox::activated, &dialog,
                     [&dialog] { ReadPatternsAsWindowsDoes(dialog); });
}

std::optional<QString> ChosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // A native dialog answers with an address whose path holds the name's bytes, escaped, also
    // those that are not UTF-8, which the file's name as text would have lost.
#ifdef Q_OS_UNIX
    const QList<QUrl> addresses = dialog.selectedUrls();
    if (!addresses.isEmpty() && addresses.constFirst().isLocalFile()) {
        const QByteArray path = QByteArray::fromPercentEncoding(
            addresses.constFirst().path(QUrl::FullyEncoded).toLatin1());
        if (!path.isEmpty()) {
            return PathFromSystem(path);
        }
    }
#endif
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
    // A folder is where the dialog starts, with its name box left empty.
    if (QFileInfo(request.path).isDir()) {
        dialog.setDirectory(request.path);
    } else if (!request.path.isEmpty()) {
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
    QMessageBox box(QMessageBox::Warning, AppTitle(), QString(), QMessageBox::Ok, parent);
    // The text names files and quotes pages as they are: never read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

} // namespace tintory
