// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_texts.h"

#include "model/body_tag.h"
#include "model/hover_style.h"
#include "model/page_files.h"
#include "model/version_text.h"

#include <QTest>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Every page built here uses the same identity as the expected texts it is compared with.
const PageIdentity& kIdentity = kSampleIdentity;

// Copies the view's bytes into a QByteArray, so that comparisons are of raw bytes and a mismatch
// is printed.
QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

struct StartTexts {
    std::string body;
    std::string css;
};

// Default colours and a default hover style give the body tag and style sheet that the program
// starts with.
StartTexts StartUp() {
    ColourModel colours;
    ResetToDefaults(colours);
    HoverStyle style;
    return {BodyTagText(colours), StyleSheetText(style, colours)};
}

// Removes only one empty entry at the end: "a\r\nb\r\n" splits to a, b and "", and only the "" is
// removed. A page ending "</body></html>\r\n\r\n\r\n" keeps two empty lines after the closing tag.
QStringList Lines(const std::string& page) {
    // Every line ends with CR LF, so the text after the last one is empty.
    QStringList lines = QString::fromStdString(page).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

} // namespace

class TestPageFiles : public QObject {
    Q_OBJECT
private slots:
    void savedPage_ofStartUp_byteForByte();
    void previewPage_ofStartUp_byteForByte();
    void editedStyleEndingWithBreak_givesEmptyLineBeforeHead();
    void samePages_areIdentical();
    void versionLine_data();
    void versionLine();
    void buildIdentity_isThisBuild();
};

void TestPageFiles::savedPage_ofStartUp_byteForByte() {
    const StartTexts texts = StartUp();
    QCOMPARE(Bytes(texts.body), Bytes(kStartUpBodyTag));
    QCOMPARE(Bytes(texts.css), Bytes(kStartUpStyleSheet));
    // The whole saved page is checked byte for byte, and then a few lines are picked out, so that
    // a failure shows where the layout went wrong.
    const std::string page = SavedPage(texts.body, texts.css, kIdentity);
    QCOMPARE(QByteArray::fromStdString(page), Bytes(kStartUpSavedPage));
    const QStringList lines = Lines(page);
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[9], QStringLiteral("</head>"));
    QCOMPARE(lines[11].size(), 96);
    QCOMPARE(lines[13], QStringLiteral("</body></html>"));
    // The saved page ends with three line ends after its closing tag, and the preview with two.
    QVERIFY(QByteArray::fromStdString(page).endsWith("</body></html>\r\n\r\n\r\n"));
}

void TestPageFiles::previewPage_ofStartUp_byteForByte() {
    const StartTexts texts = StartUp();
    const std::string page = PreviewPage(texts.body, texts.css, kIdentity);
    const std::string saved = SavedPage(texts.body, texts.css, kIdentity);
    QCOMPARE(QByteArray::fromStdString(page), Bytes(kStartUpPreviewPage));
    const QStringList lines = Lines(page);
    QCOMPARE(lines.size(), 21);
    // The preview and the saved page are the same for their first 13 lines; only the text after
    // that differs.
    QCOMPARE(lines.mid(0, 13), Lines(saved).mid(0, 13));
    QCOMPARE(lines[13], QStringLiteral("Tintory 1.0.77 generated webpage preview...<br><BR>"));
    QCOMPARE(lines[14], QString());
    QCOMPARE(lines[15], QStringLiteral("<a href=\"https://tintory.example/\">Sample Link</a><BR>"));
    QCOMPARE(lines[16],
             QStringLiteral("If you are running this page from a 4.0 browser, move your mouse over "
                            "to the Sample Link and the color would change as you specified in "
                            "the Tintory. Visited Link could be seen after you"));
    QCOMPARE(lines[17], QStringLiteral("<a href=\"https://tintory.example/\">click here</a> "));
    QCOMPARE(lines[18], QStringLiteral("and click on &quot;Back&quot; on your browser. The Sample "
                                       "Link would change it 's color."));
    QCOMPARE(lines[19], QStringLiteral("</body></html>"));
    QCOMPARE(lines[20], QString());
    QVERIFY(QByteArray::fromStdString(page).endsWith("</body></html>\r\n\r\n"));
    QVERIFY(!QByteArray::fromStdString(page).endsWith("\r\n\r\n\r\n"));
}

void TestPageFiles::editedStyleEndingWithBreak_givesEmptyLineBeforeHead() {
    // The style text already ends with CR LF, and the page adds its own line end after it, which
    // leaves an empty line before </head>.
    const std::string page = SavedPage("<Body>", "<style>\r\nmine\r\n</style>\r\n", kIdentity);
    QVERIFY(page.find("</style>\r\n\r\n</head>\r\n") != std::string::npos);
    // Typed text goes in unchanged, without escaping.
    const std::string odd = SavedPage("<Body>", "a & b < \"c\"", kIdentity);
    QVERIFY(odd.find("\r\na & b < \"c\"\r\n</head>") != std::string::npos);
}

// Building the same page twice from the same input gives equal text.
void TestPageFiles::samePages_areIdentical() {
    const StartTexts texts = StartUp();
    QCOMPARE(SavedPage(texts.body, texts.css, kIdentity),
             SavedPage(texts.body, texts.css, kIdentity));
    QCOMPARE(PreviewPage(texts.body, texts.css, kIdentity),
             PreviewPage(texts.body, texts.css, kIdentity));
}

void TestPageFiles::versionLine_data() {
    QTest::addColumn<uint>("major");
    QTest::addColumn<uint>("minor");
    QTest::addColumn<uint>("revision");
    QTest::addColumn<QString>("line");
    // Numbers are written in decimal with no zero fill, even when large.
    QTest::newRow("this build") << 1u << 0u << 77u << "Version 1.0.77";
    QTest::newRow("no zero fill") << 2u << 10u << 3u << "Version 2.10.3";
    QTest::newRow("large numbers") << 65535u << 0u << 100u << "Version 65535.0.100";
}

void TestPageFiles::versionLine() {
    QFETCH(uint, major);
    QFETCH(uint, minor);
    QFETCH(uint, revision);
    QFETCH(QString, line);
    QCOMPARE(QString::fromStdString(VersionLine(major, minor, revision)), line);
}

void TestPageFiles::buildIdentity_isThisBuild() {
    // The title and version line come from this build's own version, not from the sample identity
    // used above.
    const PageIdentity identity = BuildPageIdentity("home");
    QCOMPARE(QString::fromStdString(TitleLine(identity)),
             QStringLiteral("<title>Generated by: Tintory 1.0.77</title>"));
    QCOMPARE(QString::fromStdString(BuildVersionLine()), QStringLiteral("Version 1.0.77"));
}

// No application object is created, since these tests only build strings.
QTEST_APPLESS_MAIN(TestPageFiles)
#include "test_page_files.moc"
