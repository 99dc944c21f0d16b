// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language: the translations load for the locale (Qt's own with them),
// every window holds its translated texts in the places it was designed with, with no text cut
// off or lying over another, the access keys of each menu and window stay unique, and every text
// the layers below Qt give is in each catalogue. Run at scale 1 and, registered a second time, at
// scale 2.

#include "fake_window.h"

#include "colour/apca.h"
#include "colour/colour_vision.h"
#include "main_window/frm_apply_review.h"
#include "main_window/report_texts.h"
#include "model/contrast.h"
#include "page_reading/page_reading.h"
#include "page_writing/page_writing.h"
#include "platform/user_file.h"
#include "shell/frm_about.h"
#include "shell/frm_splash.h"
#include "shell/translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>

using namespace tintory;
using namespace tintory::testing;

namespace {

const char* const kLanguages[] = {"en_US", "de_DE", "fr_FR", "es_ES", "ja_JP"};

enum class Window { Main, Menus, About, Splash, Contrast };

// A text as the window draws it, in the window's coordinates.
struct DrawnText {
    QString name;
    QString text;
    QRect room;  // where the control may draw it
    QRect drawn; // where it lies, at the control's alignment
};

QString Shown(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown;
}

// The rectangle the text takes in the room at the alignment, as QPainter::drawText lays it out
// (with the fonts that stand in for glyphs the control's font lacks).
QRect Laid(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text) {
    return metrics.boundingRect(room, flags, Shown(text));
}

std::optional<DrawnText> TextOf(QWidget* widget, QWidget& window) {
    const QPoint offset = widget->mapTo(&window, QPoint());
    const QFontMetrics metrics = widget->fontMetrics();
    const auto place = [&](const QString& text, const QRect& room, int flags) {
        return DrawnText{widget->objectName(), text, room.translated(offset),
                         Laid(metrics, room, flags, text).translated(offset)};
    };
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty()) {
            return std::nullopt;
        }
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return place(label->text(), label->contentsRect(), flags);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        int alignment = Qt::AlignCenter;
        if (qobject_cast<QRadioButton*>(button) != nullptr) {
            contents = QStyle::SE_RadioButtonContents;
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<QCheckBox*>(button) != nullptr) {
            contents = QStyle::SE_CheckBoxContents;
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
        return place(button->text(), button->style()->subElementRect(contents, &option, button),
                     alignment);
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        if (frame->title().isEmpty()) {
            return std::nullopt;
        }
        // The caption, set into the frame's top line, which it may not run past.
        const QRect line(0, 0, frame->width(), frame->height());
        return place(frame->title(), line.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignTop);
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // The longest of its items, which the field shows once chosen.
        QString longest;
        for (int i = 0; i < list->count(); ++i) {
            if (metrics.horizontalAdvance(list->itemText(i)) > metrics.horizontalAdvance(longest)) {
                longest = list->itemText(i);
            }
        }
        if (longest.isEmpty()) {
            return std::nullopt;
        }
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        return place(longest, field, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return std::nullopt;
}

// "lblTitle: 'text' needs 120x15, has 100x15" for each text that does not fit its room, and
// "a / b" for each two texts that lie over each other.
QStringList Misfits(QWidget& window) {
    // Laid out for the texts it has been given.
    QApplication::processEvents();
    QList<DrawnText> texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // The status line elides what it says by design; its texts are the commands'.
        if (!widget->isVisibleTo(&window) || widget->window() != &window ||
            qobject_cast<QStatusBar*>(widget->parentWidget()) != nullptr) {
            continue;
        }
        if (const std::optional<DrawnText> text = TextOf(widget, window)) {
            texts << *text;
        }
    }
    QStringList misfits;
    for (const DrawnText& text : texts) {
        if (!text.room.contains(text.drawn)) {
            misfits << QStringLiteral("%1: '%2' needs %3x%4, has %5x%6")
                           .arg(text.name, text.text)
                           .arg(text.drawn.width())
                           .arg(text.drawn.height())
                           .arg(text.room.width())
                           .arg(text.room.height());
        }
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            if (texts[i].drawn.intersects(texts[j].drawn)) {
                misfits << texts[i].name + QStringLiteral(" / ") + texts[j].name;
            }
        }
    }
    return misfits;
}

// The menu bar's titles on one row within the window (a menu itself grows to fit its items).
QStringList MenuMisfits(QWidget& window) {
    QStringList misfits;
    auto* bar = window.findChild<QMenuBar*>();
    const int top = bar->actionGeometry(bar->actions().front()).top();
    for (QAction* item : bar->actions()) {
        const QRect place = bar->actionGeometry(item);
        if (place.top() != top || place.right() >= bar->width()) {
            misfits << QStringLiteral("menu bar: %1").arg(item->text());
        }
    }
    return misfits;
}

// The access keys given more than once among the texts: "A: &Alle, &Ansicht".
QStringList RepeatedKeys(const QStringList& texts) {
    QHash<QString, QStringList> byKey;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) {
            byKey[key.toString()] << text;
        }
    }
    QStringList repeated;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1) {
            repeated << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
        }
    }
    return repeated;
}

QStringList KeysOfWindow(QWidget& window) {
    QStringList texts;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->buddy()) {
            texts << label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        }
    }
    return texts;
}

QStringList RepeatedKeysOfMenus(QWidget& window) {
    QStringList repeated;
    auto* bar = window.findChild<QMenuBar*>();
    QStringList titles;
    for (QAction* item : bar->actions()) {
        titles << item->text();
        QStringList texts;
        for (QAction* entry : item->menu()->actions()) {
            texts << entry->text();
        }
        repeated << RepeatedKeys(texts);
    }
    return repeated << RepeatedKeys(titles);
}

// The window as the user opens it, its misfits and its repeated access keys.
struct Found {
    QStringList misfits;
    QStringList repeatedKeys;
};

Found Examine(Window which) {
    FakeWindow main;
    switch (which) {
    case Window::Main:
        return {Misfits(*main), RepeatedKeys(KeysOfWindow(*main))};
    case Window::Menus:
        return {MenuMisfits(*main), RepeatedKeysOfMenus(*main)};
    case Window::About: {
        FrmAbout about(main.fakes.services(), main.window.get());
        about.show();
        if (!QTest::qWaitForWindowExposed(&about)) {
            qFatal("the About box did not show");
        }
        return {Misfits(about), RepeatedKeys(KeysOfWindow(about))};
    }
    case Window::Splash: {
        FrmSplash splash(main.fakes.services(), 3600000);
        splash.setAttribute(Qt::WA_DeleteOnClose, false);
        splash.show();
        if (!QTest::qWaitForWindowExposed(&splash)) {
            qFatal("the splash did not show");
        }
        return {Misfits(splash), {}};
    }
    case Window::Contrast: {
        // Every Fix button and every note shown: a palette that fails each row, with no hover cue.
        for (const Target target : kAllTargets) {
            main->setTargetColour(target, {128, 128, 128});
        }
        Child<QCheckBox>(*main, QStringLiteral("ul"))->setChecked(false);
        main.trigger("mnuToolsContrastCheck");
        QWidget& contrast = *Child<QWidget>(*main, "frmContrast");
        if (!QTest::qWaitForWindowExposed(&contrast)) {
            qFatal("the contrast window did not show");
        }
        Child<QPushButton>(contrast, QStringLiteral("fix0"))->click();
        return {Misfits(contrast), RepeatedKeys(KeysOfWindow(contrast))};
    }
    }
    return {};
}

// The sentences of a wording that are looked up in the catalogue: itself and its parts, but not
// the page's own texts.
void CollectSentences(const Wording& wording, std::vector<std::string>& into) {
    if (wording.verbatim || wording.empty()) {
        return;
    }
    into.push_back(wording.text);
    for (const Wording& part : wording.parts) {
        CollectSentences(part, into);
    }
}

struct SheetTable : page_reading::SheetFiles {
    page_reading::SheetFile Read(const std::string& /*path*/, std::size_t /*maxBytes*/) override {
        return {{}, "there is no such file"};
    }
};

// Runs Apply Colors to Page and cancels its review: the review's rows, each as its cells joined
// by " | ".
QStringList ReviewRows(FakeWindow& f) {
    QStringList rows;
    QTimer::singleShot(0, [&] {
        auto* review = f->findChild<FrmApplyReview*>();
        if (review == nullptr) {
            return;
        }
        QTreeWidget* list = review->changeList();
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list->columnCount(); ++column) {
                cells << list->topLevelItem(row)->text(column);
            }
            rows << cells.join(QStringLiteral(" | "));
        }
        Click(review->cancelButton());
    });
    f.trigger("mnuFileApplyColors");
    QCoreApplication::processEvents(); // the timer of a command that showed no review
    return rows;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { InstallTranslations(QLocale::c()); }

    void loadsForLocale_data();
    void loadsForLocale();
    void windowsFitTheirTexts_data();
    void windowsFitTheirTexts();
    void textsOfTheModelAreTranslated_data();
    void textsOfTheModelAreTranslated();
    void refusalsOfUsersFilesAreTranslated_data();
    void refusalsOfUsersFilesAreTranslated();
    void textsOfThePageWriterAreTranslated_data() { textsOfTheModelAreTranslated_data(); }
    void textsOfThePageWriterAreTranslated();
    void applyReviewInTheUsersLanguage_data();
    void applyReviewInTheUsersLanguage();
};

void TestTranslations::loadsForLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("openKey"); // Qt's own name of the key
    QTest::newRow("C") << "C"
                       << "&File"
                       << "Ctrl+O";
    QTest::newRow("English") << "en_US"
                             << "&File"
                             << "Ctrl+O";
    QTest::newRow("British English") << "en_GB"
                                     << "&File"
                                     << "Ctrl+O";
    QTest::newRow("German") << "de_DE"
                            << "&Datei"
                            << "Strg+O";
    QTest::newRow("Austrian German") << "de_AT"
                                     << "&Datei"
                                     << "Strg+O";
    QTest::newRow("Canadian French") << "fr_CA"
                                     << "&Fichier"
                                     << "Ctrl+O";
    QTest::newRow("Mexican Spanish") << "es_MX"
                                     << "&Archivo"
                                     << "Control+O";
    QTest::newRow("Japanese") << "ja_JP"
                              << "ファイル(&F)"
                              << "Ctrl+O";
    QTest::newRow("none shipped") << "pt_BR"
                                  << "&File"
                                  << "Ctrl+O";
}

// The program's texts and Qt's (here the name of a shortcut's key) in the locale's language,
// from the nearest translation, and English where none is shipped.
void TestTranslations::loadsForLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, fileMenu);
    QFETCH(QString, openKey);
    InstallTranslations(QLocale(locale));
    FakeWindow main;
    QCOMPARE(Child<QMenu>(*main, QStringLiteral("mnuFile"))->title(), fileMenu);
    const QAction* open = main->findChild<QAction*>(QStringLiteral("mnuFileOpen"));
    QCOMPARE(open->shortcut().toString(QKeySequence::NativeText), openKey);
}

void TestTranslations::windowsFitTheirTexts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Window>("window");
    const std::pair<const char*, Window> windows[] = {{"main window", Window::Main},
                                                      {"menus", Window::Menus},
                                                      {"About box", Window::About},
                                                      {"splash", Window::Splash},
                                                      {"contrast window", Window::Contrast}};
    for (const char* locale : kLanguages) {
        for (const auto& [name, window] : windows) {
            QTest::addRow("%s, %s", locale, name) << QString::fromLatin1(locale) << window;
        }
    }
}

// Each text of the window within the room its control has for it and clear of every other
// text, with the access keys of each menu and window unique.
void TestTranslations::windowsFitTheirTexts() {
    QFETCH(QString, locale);
    QFETCH(Window, window);
    InstallTranslations(QLocale(locale));
    const Found found = Examine(window);
    QVERIFY2(found.misfits.isEmpty(), qPrintable(found.misfits.join(QStringLiteral("; "))));
    QVERIFY2(found.repeatedKeys.isEmpty(),
             qPrintable(found.repeatedKeys.join(QStringLiteral("; "))));
}

void TestTranslations::textsOfTheModelAreTranslated_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : kLanguages) {
        if (QByteArray(locale) != "en_US") {
            QTest::newRow(locale) << QString::fromLatin1(locale);
        }
    }
}

// Every text that the model, the colour library and the page reader write for the windows is in
// the catalogue: the report's rows, each verdict and APCA use, the hover cue, the views and the
// reasons a page is refused.
void TestTranslations::textsOfTheModelAreTranslated() {
    QFETCH(QString, locale);
    InstallTranslations(QLocale(locale));
    std::vector<std::string> texts;
    // Greys from black to white on white, then on black: every verdict, and the hover cue.
    for (const Rgb background : {Rgb{255, 255, 255}, Rgb{0, 0, 0}}) {
        for (int grey = 0; grey <= 255; grey += 5) {
            ColourModel model;
            for (const TargetInfo& target : kTargets) {
                const Rgb colour =
                    target.target == Target::Background
                        ? background
                        : Rgb{ChannelValue(grey), ChannelValue(grey), ChannelValue(grey)};
                for (std::size_t channel = 0; channel < 3; ++channel) {
                    model.*target.fields[channel] = channel == 0   ? colour.red
                                                    : channel == 1 ? colour.green
                                                                   : colour.blue;
                }
            }
            const ContrastReport report = CheckContrast(model, HoverStyle{});
            for (const ContrastRow& row : report.rows) {
                texts.push_back(row.pair);
                texts.push_back(row.verdict);
            }
            if (!report.hoverCue.empty()) {
                texts.push_back(report.hoverCue);
            }
        }
    }
    for (double lc = -110.0; lc <= 110.0; lc += 1.0) {
        texts.emplace_back(ApcaUse(lc));
    }
    for (const VisionView& view : kVisionViews) {
        texts.emplace_back(view.name);
    }
    for (const TargetInfo& target : kTargets) {
        texts.emplace_back(target.contrast.name);
    }
    for (const page_reading::PageProblem problem :
         {page_reading::PageProblem::TooLarge, page_reading::PageProblem::NotText}) {
        texts.emplace_back(page_reading::PageProblemText(problem));
    }
    QTranslator catalogue;
    QVERIFY(catalogue.load(QLocale(locale), QStringLiteral("tintory"), QStringLiteral("_"),
                           QStringLiteral(":/i18n")));
    QStringList untranslated;
    for (const std::string& text : texts) {
        const QString english = QString::fromStdString(text);
        // The hover cue ends in its ratio, which the catalogue holds as %1: it is the one text
        // that reads differently in every language.
        const bool found = !text.ends_with(":1).")
                               ? !catalogue.translate("Report", text.c_str()).isEmpty()
                               : ReportText(text) != english;
        if (!found && !untranslated.contains(english)) {
            untranslated << english;
        }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));
}

void TestTranslations::refusalsOfUsersFilesAreTranslated_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("refusal"); // %1 the name given, %2 where its link leads
    QTest::newRow("English, folder")
        << "en_US" << false << "%1 is a folder, not a regular file; it was left as it was.";
    QTest::newRow("German, folder")
        << "de_DE" << false
        << "%1 ist ein Ordner, keine gewöhnliche Datei; es wurde belassen, wie es war.";
    QTest::newRow("German, link to a folder")
        << "de_DE" << true
        << "%1 verweist auf %2, und das ist ein Ordner, keine gewöhnliche Datei; es wurde "
           "belassen, wie es war.";
    QTest::newRow("French, folder")
        << "fr_FR" << false
        << "%1 est un dossier, pas un fichier ordinaire\u00a0; il a été laissé tel quel.";
    QTest::newRow("Spanish, link to a folder")
        << "es_ES" << true
        << "%1 lleva a %2, que es una carpeta, no un archivo normal; se dejó tal como estaba.";
    QTest::newRow("Japanese, folder")
        << "ja_JP" << false << "%1 は通常のファイルではなくフォルダーです。そのままにしました。";
}

// Saving onto a folder, as the user named it or through a link, is refused in the user's
// language, the kind of the node and the refusal around it alike.
void TestTranslations::refusalsOfUsersFilesAreTranslated() {
    QFETCH(QString, locale);
    QFETCH(bool, throughLink);
    QFETCH(QString, refusal);
    InstallTranslations(QLocale(locale));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("page.html"));
    QVERIFY(QDir().mkdir(folder));
    QString path = folder;
    if (throughLink) {
        path = dir.filePath(QStringLiteral("link.html"));
        QVERIFY(QFile::link(folder, path));
    }
    const Failure failure = WriteUserFile(path, QByteArrayLiteral("<html></html>"));
    QVERIFY(failure);
    QCOMPARE(*failure, throughLink ? refusal.arg(path, folder) : refusal.arg(path));
}

// Every sentence the page writer gives the Apply review and its refusals is in the catalogue: the
// names of what a change gives, the reasons for a rule of its own, what else a change affects
// and why a look cannot be written.
void TestTranslations::textsOfThePageWriterAreTranslated() {
    QFETCH(QString, locale);
    using Change = std::function<void(page_writing::Look&)>;
    const auto colour = [](Target target, Rgb rgb) {
        return [=](page_writing::Look& look) { look.colours[TargetIndex(target)] = rgb; };
    };
    const Rgb other{18, 52, 86};
    const std::pair<const char*, Change> cases[] = {
        // A value of a selector list.
        {"<style>body, .card { color: #333 }</style>", colour(Target::Text, other)},
        // A custom property set by a selector list.
        {"<style>:root, .x { --fg: #333 } body { color: var(--fg) }</style>",
         colour(Target::Text, other)},
        // A custom property other values use.
        {"<style>:root { --fg: #333 } body { color: var(--fg) } h1 { border-color: var(--fg) }"
         "</style>",
         colour(Target::Text, other)},
        // A value not the colour itself.
        {"<style>body { color: #333c }</style>", colour(Target::Text, other)},
        // One value for several targets, one of them changed alone.
        {"<style>a { color: #00C }</style>", colour(Target::VisitedLink, other)},
        // One value for several targets, changed to different colours.
        {"<style>a { color: #00C }</style>",
         [&](page_writing::Look& look) {
             colour(Target::Link, other)(look);
             colour(Target::VisitedLink, {1, 2, 3})(look);
         }},
        // The browser's default colour, and no hover decoration or weight in the page.
        {"<p>text",
         [&](page_writing::Look& look) {
             colour(Target::Background, other)(look);
             look.decorations = {.underline = true};
             look.weight = "bold";
         }},
        // A hover style in a rule not for the pointer alone, or that sets more.
        {"<style>a { text-decoration: none; font-weight: normal }</style>",
         [](page_writing::Look& look) {
             look.decorations = {.underline = true};
             look.weight = "bold";
         }},
        {"<style>a:hover { text-decoration: underline dotted; font: bold 1em serif }</style>",
         [](page_writing::Look& look) {
             look.decorations = {.overline = true};
             look.weight = "900";
         }},
        // The link's states through one custom property, listed together.
        {"<style>:root { --accent: #00C } a { color: var(--accent) } body { color: #333; "
         "background: #333 }</style>",
         [&](page_writing::Look& look) {
             for (const Target target :
                  {Target::Link, Target::VisitedLink, Target::ActiveLink, Target::Hover}) {
                 colour(target, other)(look);
             }
             colour(Target::Text, {1, 2, 3})(look);
         }},
        // A hover decoration and weight the page sets, which cannot be taken out.
        {"<style>a:hover { text-decoration: underline }</style>",
         [](page_writing::Look& look) { look.decorations = {}; }},
        {"<style>a:hover { font-weight: bold }</style>",
         [](page_writing::Look& look) { look.weight.clear(); }},
    };
    InstallTranslations(QLocale(locale));
    std::vector<std::string> texts;
    for (const auto& [page, change] : cases) {
        SheetTable files;
        const page_writing::OpenedPage opened =
            page_writing::ReadOpenedPage("/site/page.htm", page, false, &files);
        page_writing::Look look = page_writing::LookOf(opened.reading);
        change(look);
        const page_writing::Plan plan = page_writing::PlanChanges(opened, look);
        QVERIFY2(plan.problem || !plan.changes.empty(), page);
        if (plan.problem) {
            CollectSentences(*plan.problem, texts);
        }
        for (const page_writing::Change& planned : plan.changes) {
            CollectSentences(planned.what, texts);
            CollectSentences(planned.affects, texts);
        }
    }
    QTranslator catalogue;
    QVERIFY(catalogue.load(QLocale(locale), QStringLiteral("tintory"), QStringLiteral("_"),
                           QStringLiteral(":/i18n")));
    QStringList untranslated;
    for (const std::string& text : texts) {
        const QString english = QString::fromStdString(text);
        if (catalogue.translate("Report", text.c_str()).isEmpty() &&
            !untranslated.contains(english)) {
            untranslated << english;
        }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));
}

void TestTranslations::applyReviewInTheUsersLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QStringList>("review"); // each row's cells joined by " | "
    QTest::addColumn<QString>("refusal");    // %1 the page's path
    const auto rows = [](std::initializer_list<const char*> texts) {
        QStringList list;
        for (const char* text : texts) {
            list << QString::fromUtf8(text);
        }
        return list;
    };
    // The links through one custom property, listed together; the text through one that other
    // values use, a rule of its own; and the background from the browser's default.
    const QByteArray page = "<style>\n:root { --accent: #00C; --fg: #333 }\na { color: "
                            "var(--accent) }\nbody { color: var(--fg) }\nh1 { border-color: "
                            "var(--fg) }\n</style>\n<p><a href=x>l</a>\n";
    const QString actions =
        QStringLiteral("tc=18,52,86 lc=0,0,170 vlc=0,0,170 alc=0,0,170 hc=0,0,170 bgc=255,255,240");
    QTest::newRow("English") << "en_US" << page << actions
                             << rows({"page.htm | 2 | Link, Visited Link, Active Link, Hover | "
                                      "#00C | #00A | through --accent",
                                      "page.htm | 6 | Text | (added) | body { color: #123456 } | "
                                      "a rule of its own: the custom property --fg is used "
                                      "elsewhere too",
                                      "page.htm | 7 | Background | (added) | :where(body) { "
                                      "background-color: #FFFFF0 } | a rule of its own: the "
                                      "color is the browser's default"})
                             << QString();
    QTest::newRow("German") << "de_DE" << page << actions
                            << rows({"page.htm | 2 | Link, Besuchter Link, Aktiver Link, Hover | "
                                     "#00C | #00A | über --accent",
                                     "page.htm | 6 | Text | (hinzugefügt) | body { color: "
                                     "#123456 } | eine eigene Regel: die benutzerdefinierte "
                                     "Eigenschaft --fg wird auch anderswo verwendet",
                                     "page.htm | 7 | Hintergrund | (hinzugefügt) | :where(body) "
                                     "{ background-color: #FFFFF0 } | eine eigene Regel: die "
                                     "Farbe ist die Vorgabe des Browsers"})
                            << QString();
    QTest::newRow("Japanese") << "ja_JP" << page << actions
                              << rows({"page.htm | 2 | リンク、訪問済みリンク、アクティブリンク、"
                                       "ホバー | #00C | #00A | --accent を経由",
                                       "page.htm | 6 | 文字 | (追加) | body { color: #123456 } | "
                                       "専用のルール: カスタムプロパティ --fg はほかでも使われて"
                                       "います",
                                       "page.htm | 7 | 背景 | (追加) | :where(body) { "
                                       "background-color: #FFFFF0 } | 専用のルール: 色はブラウザー"
                                       "の既定値です"})
                              << QString();
    // A hover decoration the page sets cannot be taken out.
    const QByteArray underlined = "<style>a:hover { text-decoration: underline }</style>";
    QTest::newRow("English, refused")
        << "en_US" << underlined << "ul" << QStringList()
        << "The colors could not be applied to %1.\n\nThe page sets a hover decoration, which "
           "cannot be taken out: choose \"none\" or another decoration.";
    QTest::newRow("French, refused")
        << "fr_FR" << underlined << "ul" << QStringList()
        << "Les couleurs n’ont pas pu être appliquées à %1.\n\nLa page définit une décoration "
           "au survol, qui ne peut pas être retirée\u00a0: choisissez «\u00a0aucune\u00a0» ou une "
           "autre décoration.";
    QTest::newRow("Spanish, refused")
        << "es_ES" << underlined << "ul" << QStringList()
        << "No se pudieron aplicar los colores a %1.\n\nLa página define una decoración al "
           "pasar, que no se puede quitar: elija «ninguna» u otra decoración.";
}

// The review of Apply Colors to Page and its refusal in the user's language, with the page's
// own names (selectors, custom properties) as the page has them.
void TestTranslations::applyReviewInTheUsersLanguage() {
    QFETCH(QString, locale);
    QFETCH(QByteArray, page);
    QFETCH(QString, actions);
    QFETCH(QStringList, review);
    QFETCH(QString, refusal);
    InstallTranslations(QLocale(locale));
    FakeWindow f;
    const QString path = QStringLiteral("/home/user/site/page.htm");
    f.fakes.files.files[path] = page;
    f.fakes.openDialog.answers.push_back(path);
    f.trigger("mnuFileOpen");
    Act(f, actions);
    QCOMPARE(ReviewRows(f), review);
    QCOMPARE(f.fakes.messages.shown,
             refusal.isEmpty() ? QStringList() : QStringList{refusal.arg(path)});
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
