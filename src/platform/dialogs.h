// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialogs and the clipboard, each behind a small interface so that tests can answer them.

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QFileDialog;
class QWidget;

namespace tintory {

// What a file dialog asks: its title, the filters "Caption (*.pattern;*.pattern)" and which is
// chosen, and where it starts (a file or a folder; empty the first time).
struct FileRequest {
    QString title;
    QStringList filters;
    int selectedFilter = 0; // index into filters
    QString path;
};
using SaveRequest = FileRequest;
using OpenRequest = FileRequest;

class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    // The chosen path, or nothing when the user cancelled. An existing file is confirmed with
    // the user before it is chosen.
    virtual std::optional<QString> ask(QWidget* parent, const SaveRequest& request) = 0;
};

class OpenDialog {
public:
    virtual ~OpenDialog() = default;
    // The chosen existing file, or nothing when the user cancelled.
    virtual std::optional<QString> ask(QWidget* parent, const OpenRequest& request) = 0;
};

class ColourDialog {
public:
    virtual ~ColourDialog() = default;
    // The colour the user chose, starting from the given one, or nothing when cancelled.
    virtual std::optional<QColor> ask(QWidget* parent, const QColor& initial) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Clears every format, then puts the text on as plain text, line breaks as they are.
    virtual void setPlainText(const QString& text) = 0;
    // The plain text on the clipboard, empty when there is none.
    virtual QString plainText() = 0;
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // A message titled with the program's title, with an OK button only; returns when closed.
    virtual void show(QWidget* parent, const QString& text) = 0;
};

class QtSaveDialog : public SaveDialog {
public:
    std::optional<QString> ask(QWidget* parent, const SaveRequest& request) override;
    // Sets up a dialog for the request, as ask() shows it.
    static void configure(QFileDialog& dialog, const SaveRequest& request);
};

class QtOpenDialog : public OpenDialog {
public:
    std::optional<QString> ask(QWidget* parent, const OpenRequest& request) override;
    static void configure(QFileDialog& dialog, const OpenRequest& request);
};

// The system's colour dialog: hue, saturation and value, an HTML entry, and picking a colour
// from the screen where the platform allows it.
class QtColourDialog : public ColourDialog {
public:
    std::optional<QColor> ask(QWidget* parent, const QColor& initial) override;
};

class SystemClipboard : public Clipboard {
public:
    void setPlainText(const QString& text) override;
    QString plainText() override;
};

class QtMessageBox : public MessageBox {
public:
    void show(QWidget* parent, const QString& text) override;
};

} // namespace tintory
