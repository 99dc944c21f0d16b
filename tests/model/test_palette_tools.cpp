// SPDX-License-Identifier: GPL-3.0-or-later
// The exported palettes as the tools themselves read them, each run without a window on a
// private profile: GIMP, whose palette folder holds only the exported .gpl, finds the palette by
// the title the file gives and lists its colours through Script-Fu; LibreOffice, whose profile
// holds the exported .soc as the user's standard palette, lists its colour table through UNO.
// Each must give the palette's colours, named by target and scheme, in the window's order. A
// tool that is not installed skips its test, naming the packages to install.

#include "model/palette_export.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tintory;

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A light and a dark scheme, with channels at both ends and between.
const std::vector<PaletteScheme> kSchemes{
    {{},
     {},
     {Rgb{1, 2, 3}, {254, 253, 252}, {127, 128, 129}, {0, 0, 0}, {255, 255, 255}, {7, 77, 177}}},
    {"Dark",
     "dark",
     {Rgb{230, 230, 230},
      {138, 180, 248},
      {197, 138, 249},
      {255, 120, 120},
      {18, 18, 18},
      {85, 170, 204}}}};

// The palette as the tools list it: "R G B<tab>name" a line, the scheme's name after the
// target's.
QStringList Expected() {
    QStringList expected;
    for (const PaletteScheme& scheme : kSchemes) {
        for (const Target target : kAllTargets) {
            const Rgb colour = scheme.colours[TargetIndex(target)];
            QString name = Text(Describe(target).contrast.name);
            if (!scheme.name.empty()) {
                name += QStringLiteral(" (%1)").arg(Text(scheme.name));
            }
            expected << QStringLiteral("%1 %2 %3\t%4")
                            .arg(colour.red)
                            .arg(colour.green)
                            .arg(colour.blue)
                            .arg(name);
        }
    }
    return expected;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

[[maybe_unused]] QByteArray FileOf(PaletteFormat format) {
    return QByteArray::fromStdString(PaletteFileText(format, kSchemes));
}

// Script-Fu: every entry of the palette as "R G B<tab>name", one a line, into the file out.
[[maybe_unused]] QString ListingScript(const QString& out) {
    return QStringLiteral(R"((let* ((name "%1")
       (n (car (gimp-palette-get-info name)))
       (port (open-output-file "%2")))
  (let loop ((i 0))
    (if (< i n)
        (let ((c (car (gimp-palette-entry-get-color name i))))
          (display (car c) port) (display " " port)
          (display (cadr c) port) (display " " port)
          (display (caddr c) port) (display "\t" port)
          (display (car (gimp-palette-entry-get-name name i)) port)
          (newline port)
          (loop (+ i 1)))))
  (close-output-port port)))")
        .arg(Text(kPaletteTitle), out);
}

} // namespace

class TestPaletteTools : public QObject {
    Q_OBJECT
private slots:
    void gpl_readByGimp();
    void soc_readByLibreOffice();
};

void TestPaletteTools::gpl_readByGimp() {
#ifndef TINTORY_GIMP
    QSKIP("needs gimp (./scripts/test installs it)");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("palettes")));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("palettes/tintory.gpl")),
                      FileOf(PaletteFormat::Gpl)));
    const QString gimprc = dir.filePath(QStringLiteral("gimprc"));
    QVERIFY(WriteFile(gimprc, QStringLiteral("(palette-path \"%1\")\n")
                                  .arg(dir.filePath(QStringLiteral("palettes")))
                                  .toUtf8()));

    const QString listing = dir.filePath(QStringLiteral("listing.txt"));
    QProcess gimp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GIMP2_DIRECTORY"), dir.filePath(QStringLiteral("profile")));
    environment.insert(QStringLiteral("HOME"), dir.path());
    gimp.setProcessEnvironment(environment);
    gimp.setProcessChannelMode(QProcess::MergedChannels);
    gimp.start(QStringLiteral(TINTORY_GIMP),
               {QStringLiteral("--no-interface"), QStringLiteral("--no-fonts"),
                QStringLiteral("--gimprc"), gimprc, QStringLiteral("--batch"),
                ListingScript(listing), QStringLiteral("--batch"),
                QStringLiteral("(gimp-quit 0)")});
    QVERIFY(gimp.waitForFinished(90000));
    const QByteArray said = gimp.readAll();
    QVERIFY2(gimp.exitStatus() == QProcess::NormalExit && gimp.exitCode() == 0, said.constData());
    QFile read(listing);
    QVERIFY2(read.open(QIODevice::ReadOnly), said.constData());
    QCOMPARE(QString::fromUtf8(read.readAll()).split(u'\n', Qt::SkipEmptyParts), Expected());
#endif
}

void TestPaletteTools::soc_readByLibreOffice() {
#ifndef TINTORY_SOFFICE
    QSKIP("needs libreoffice-core-nogui and python3-uno (./scripts/test installs them)");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString profile = dir.filePath(QStringLiteral("profile"));
    QVERIFY(QDir().mkpath(profile + QStringLiteral("/user/config")));
    QVERIFY(WriteFile(profile + QStringLiteral("/user/config/standard.soc"),
                      FileOf(PaletteFormat::Soc)));
    QProcess office;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.path());
    office.setProcessEnvironment(environment);
    office.start(QStringLiteral(TINTORY_UNO_PYTHON),
                 {QStringLiteral(TINTORY_SOC_READER), QStringLiteral(TINTORY_SOFFICE), profile});
    QVERIFY(office.waitForFinished(90000));
    const QByteArray said = office.readAllStandardError();
    QVERIFY2(office.exitStatus() == QProcess::NormalExit && office.exitCode() == 0,
             said.constData());
    QCOMPARE(QString::fromUtf8(office.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
             Expected());
#endif
}

QTEST_APPLESS_MAIN(TestPaletteTools)
#include "test_palette_tools.moc"
