// SPDX-License-Identifier: GPL-3.0-or-later
// The menus of frmMain and their commands: File and Edit, a page's colours opened into the
// window, the palette as a modern style sheet, colours as text on the clipboard or from the colour
// dialog for the selected target, the contrast check, and the preview timer that removes the
// preview page a few seconds after the browser was started on it.

#include "colour/colour_forms.h"
#include "main_window/colour_frame.h"
#include "main_window/design.h"
#include "main_window/frm_contrast.h"
#include "main_window/frm_main.h"
#include "main_window/style_frame.h"
#include "main_window/text_area.h"
#include "model/colour_text.h"
#include "model/modern_css.h"
#include "model/page_files.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace tintory {
namespace {

struct MenuItemLayout {
    std::string_view name;
    std::string_view caption; // "-" for a separator line
    QKeySequence shortcut;
    // What choosing the item runs; none for a separator, a submenu, or an item that another
    // part of the window runs (kept names where the window keeps it for that part).
    void (FrmMain::*command)() = nullptr;
    QAction* FrmMain::*kept = nullptr;
    // A submenu whose items createMenus() makes from a table of its own.
    bool submenu = false;
};

struct MenuLayout {
    std::string_view name;
    std::string_view caption;
    std::vector<MenuItemLayout> items;
};

constexpr int kHtmlFilter = 1;

QString SaveTitle() {
    return QStringLiteral("Save the file as...");
}

QStringList SaveFilters() {
    return {QStringLiteral("All Files (*.*)"), QStringLiteral("HTML Document (*.htm)")};
}

// The clipboard's text as a status line shows it: on one line, and cut short when long.
QString PastedForStatus(const QString& text) {
    constexpr qsizetype kLongest = 40;
    const QString line = text.simplified();
    return line.size() <= kLongest ? line : line.left(kLongest - 1) + QChar(0x2026);
}

// Why a colour text that CSS takes gives no page colour, or nothing when it gives one.
std::optional<QString> WhyNoPageColour(const QString& text, const CssColourReading& reading) {
    const QString shown = PastedForStatus(text);
    switch (reading.verdict) {
    case CssColourVerdict::SeeThrough:
        return shown + QStringLiteral(" is see-through: a page colour must be opaque");
    case CssColourVerdict::CurrentColor:
        return shown + QStringLiteral(
                           " takes the colour of the text: a page colour must be a colour of its "
                           "own");
    case CssColourVerdict::WideKeyword:
        return shown + QStringLiteral(
                           " takes its colour from elsewhere in the page: a page colour must be a "
                           "colour of its own");
    case CssColourVerdict::NotAColour:
        return QStringLiteral("The clipboard holds no color.");
    case CssColourVerdict::Opaque:
        break;
    }
    return std::nullopt;
}

// The palette and hover style as the window holds them.
PagePalette PaletteOf(const ColourModel& model, const HoverStyle& style) {
    PagePalette palette;
    for (const Target target : kAllTargets) {
        palette.colours[TargetIndex(target)] = ColourOf(model, target);
    }
    for (const DecorationInfo& decoration : kDecorations) {
        palette.decorations.*decoration.chosen = !(style.*decoration.field).empty();
    }
    if (style.fontweight.starts_with(kFontWeightPrefix)) {
        palette.weight = style.fontweight.substr(kFontWeightPrefix.size());
    }
    return palette;
}

} // namespace

void FrmMain::createMenus() {
    // The menus and their items, each with what it runs: creating an item connects it.
    static const std::array<MenuLayout, 4> kMenuLayout{{
        {"mnuFile",
         "&File",
         {{"mnuFileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), &FrmMain::onNew},
          {"mnuFileOpen", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), &FrmMain::onOpen},
          {"mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), &FrmMain::onSave},
          {"line1", "-", {}},
          {"mnuFilePreview", "&Preview...", QKeySequence(Qt::CTRL | Qt::Key_P),
           &FrmMain::onPreview},
          {"mnuFileBar2", "-", {}},
          {"mnuFileExit", "E&xit", {}, &FrmMain::onExit}}},
        {"mnuEdit",
         "&Edit",
         {{"mnuEditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), nullptr,
           &FrmMain::mnuEditUndo_},
          {"mnuEditRedo", "&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), nullptr,
           &FrmMain::mnuEditRedo_},
          {"mnuEditBar0", "-", {}},
          {"mnuEditCopyBodyTag", "Copy &Body Tag", {}, &FrmMain::onCopyBodyTag},
          {"menuEditCopyCSS", "Copy &CSS", {}, &FrmMain::onCopyCss},
          {"mnuEditCopyModernCSS", "Copy &Modern CSS", {}, &FrmMain::onCopyModernCss},
          {"mnuEditBar1", "-", {}},
          {"mnuEditPasteColor", "&Paste Color", {}, &FrmMain::onPasteColor},
          {"mnuEditCopyColor", "Copy Co&lor", {}, &FrmMain::onCopyColor},
          {"mnuEditCopyColorAs", "Copy Color &As", {}, nullptr, nullptr, true},
          {"mnuEditChooseColor", "C&hoose Color...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
           &FrmMain::onChooseColor},
          {"mnuEditPickColor", "Pic&k Color from Screen",
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}}},
        {"mnuTools",
         "&Tools",
         {{"mnuToolsContrastCheck", "&Contrast Check...", QKeySequence(Qt::CTRL | Qt::Key_K),
           &FrmMain::onContrastCheck}}},
        {"mnuHelp", "&Help", {{"mnuHelpAbout", "&About ", {}, &FrmMain::helpAboutRequested}}},
    }};

    for (const MenuLayout& menuLayout : kMenuLayout) {
        QMenu* menu = menuBar()->addMenu(Latin1(menuLayout.caption));
        menu->setObjectName(Latin1(menuLayout.name));
        for (const MenuItemLayout& item : menuLayout.items) {
            QAction* action = nullptr;
            if (item.submenu) {
                QMenu* submenu = menu->addMenu(Latin1(item.caption));
                submenu->setObjectName(Latin1(item.name) + QStringLiteral("Menu"));
                createCopyColorAsItems(submenu);
                action = submenu->menuAction();
            } else if (item.caption == "-") {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(Latin1(item.caption));
            }
            action->setObjectName(Latin1(item.name));
            action->setShortcut(item.shortcut);
            if (item.command != nullptr) {
                connect(action, &QAction::triggered, this, item.command);
            }
            if (item.kept != nullptr) {
                this->*item.kept = action;
            }
        }
    }
}

// One item a form of the colour forms' table (mnuEditCopyColorAsHex, ...AsRgb, ...), captioned
// with what the form looks like and wired to copy that form.
void FrmMain::createCopyColorAsItems(QMenu* submenu) {
    for (const ColourFormInfo& info : kColourForms) {
        QAction* action = submenu->addAction(QLatin1Char('&') + Latin1(info.name));
        action->setObjectName(QStringLiteral("mnuEditCopyColorAs") + Latin1(info.key));
        const ColourForm form = info.form;
        connect(action, &QAction::triggered, this, [this, form] { onCopyColorAs(form); });
    }
}

QString FrmMain::previewPagePath() const {
    return QDir(services_.previewFolder).filePath(QStringLiteral("preview.htm"));
}

void FrmMain::onSave() {
    const SaveRequest request{SaveTitle(), SaveFilters(), kHtmlFilter, lastSavePath_};
    const std::optional<QString> path = services_.saveDialog->ask(this, request);
    if (!path) {
        return;
    }
    lastSavePath_ = *path;
    const std::string page =
        SavedPage(txtBody_->text().toStdString(), txtCSS_->text().toStdString(),
                  BuildPageIdentity(services_.homePage.toStdString()));
    if (const Failure failure = services_.fileSystem->writeWhole(*path, EncodeForSystem(page))) {
        services_.messages->show(
            this, QStringLiteral("The page could not be saved as %1.\n\n%2").arg(*path, *failure));
    }
}

void FrmMain::onPreview() {
    const QString path = previewPagePath();
    const std::string page =
        PreviewPage(txtBody_->text().toStdString(), txtCSS_->text().toStdString(),
                    BuildPageIdentity(services_.homePage.toStdString()));
    Failure failure = services_.fileSystem->ensurePrivateFolder(services_.previewFolder);
    if (!failure) {
        failure = services_.fileSystem->writeWhole(path, EncodeForSystem(page));
    }
    if (failure) {
        services_.messages->show(
            this, QStringLiteral("The preview page could not be written to %1.\n\n%2")
                      .arg(path, *failure));
        return;
    }
    // Counts afresh from every Preview.
    tmrPreview_->start(services_.previewLifetimeMs);
    if (!services_.desktop->openInBrowser(QUrl::fromLocalFile(path))) {
        services_.messages->show(
            this, QStringLiteral("The web browser could not be started on %1.").arg(path));
    }
}

void FrmMain::onPreviewTimer() {
    // A page that is gone already, or cannot be removed, is no concern of the user's.
    (void)services_.fileSystem->removeForced(previewPagePath());
    tmrPreview_->stop();
}

void FrmMain::onExit() {
    close();
}

void FrmMain::onCopyBodyTag() {
    services_.clipboard->setPlainText(txtBody_->text());
}

void FrmMain::onCopyCss() {
    services_.clipboard->setPlainText(txtCSS_->text());
}

void FrmMain::onCopyModernCss() {
    services_.clipboard->setPlainText(
        QString::fromStdString(ModernCssText(PaletteOf(model_, style_))));
}

void FrmMain::onNew() {
    runAsOneStep([this] { ResetDefaults(); });
}

void FrmMain::onPasteColor() {
    const QString text = services_.clipboard->plainText();
    // A colour text is short; a clipboard that holds a whole document is read no further.
    constexpr qsizetype kLongestColourText = 10000;
    const CssColourReading reading = text.size() > kLongestColourText
                                         ? CssColourReading{}
                                         : ReadPastedColour(text.toStdString());
    const std::optional<Target> target = colourFrame_->selectedTarget();
    if (const std::optional<QString> why = WhyNoPageColour(text, reading)) {
        ShowStatus(*why);
        return;
    }
    if (!target) {
        ShowStatus(QStringLiteral("The clipboard holds no color."));
        return;
    }
    // Through the sliders, so that everything follows as if the user had moved them.
    const Rgb colour{reading.colour.red, reading.colour.green, reading.colour.blue};
    runAsOneStep([this, target, &colour] { setTargetColour(*target, colour); });
}

void FrmMain::onCopyColor() {
    if (const std::optional<Target> target = colourFrame_->selectedTarget()) {
        services_.clipboard->setPlainText(
            QString::fromStdString(HexColourText(ColourOf(model_, *target))));
    }
}

void FrmMain::onCopyColorAs(ColourForm form) {
    if (const std::optional<Target> target = colourFrame_->selectedTarget()) {
        const Rgb colour = ColourOf(model_, *target);
        services_.clipboard->setPlainText(QString::fromStdString(
            ColourFormText(form, Rgb8{colour.red, colour.green, colour.blue})));
    }
}

void FrmMain::onChooseColor() {
    const std::optional<Target> target = colourFrame_->selectedTarget();
    if (!target) {
        return;
    }
    const Rgb current = ColourOf(model_, *target);
    const std::optional<QColor> chosen =
        services_.colourDialog->ask(this, QColor(current.red, current.green, current.blue));
    if (!chosen || !chosen->isValid()) {
        return;
    }
    const QColor rgb = chosen->toRgb();
    const Rgb colour{static_cast<ChannelValue>(rgb.red()), static_cast<ChannelValue>(rgb.green()),
                     static_cast<ChannelValue>(rgb.blue())};
    runAsOneStep([this, &target, &colour] { setTargetColour(*target, colour); });
}

void FrmMain::onContrastCheck() {
    if (contrastWindow_.isNull()) {
        // It places itself beside this window as it is first shown.
        contrastWindow_ = new FrmContrast(*this, this);
    }
    contrastWindow_->show();
    contrastWindow_->raise();
    contrastWindow_->activateWindow();
}

} // namespace tintory
