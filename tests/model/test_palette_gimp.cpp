// SPDX-License-Identifier: GPL-3.0-or-later
// The exported GIMP palette as GIMP itself reads it: GIMP, run without its interface on a
// private profile whose palette folder holds only the exported file, finds the palette by the
// title the file gives and lists its colours, which must be the palette's, named by target and
// scheme, in the window's order.

#include "model/palette_export.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tintory;

namespace {

// Converts as UTF-8 with the view's own length, since a string_view need not end in NUL.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Script-Fu: every entry of the palette as "R G B<tab>name", one a line, into the file out.
QString ListingScript(const QString& out) {
    // Asks GIMP for the entry count of the palette titled kPaletteTitle, then writes each entry's
    // first three colour values and its name, one line per entry, in index order. The title and
    // path go into Scheme string literals as they stand.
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

class TestPaletteGimp : public QObject {
    Q_OBJECT
private slots:
    void gpl_readByGimp();
};

// A light and a dark scheme, with channels at both ends and between.
void TestPaletteGimp::gpl_readByGimp() {
    // An unnamed scheme and one named "Dark"; channels 0, 255 and values between check that none
    // shift on the way through GIMP.
    const std::vector<PaletteScheme> schemes{{{},
                                              {},
                                              {Rgb{1, 2, 3},
                                               {254, 253, 252},
                                               {127, 128, 129},
                                               {0, 0, 0},
                                               {255, 255, 255},
                                               {7, 77, 177}}},
                                             {"Dark",
                                              "dark",
                                              {Rgb{230, 230, 230},
                                               {138, 180, 248},
                                               {197, 138, 249},
                                               {255, 120, 120},
                                               {18, 18, 18},
                                               {85, 170, 204}}}};
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The palette folder holds only the exported file, so the palette found by its title can only
    // be this one.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("palettes")));
    QFile palette(dir.filePath(QStringLiteral("palettes/tintory.gpl")));
    QVERIFY(palette.open(QIODevice::WriteOnly));
    palette.write(QByteArray::fromStdString(PaletteFileText(PaletteFormat::Gpl, schemes)));
    palette.close();
    QFile gimprc(dir.filePath(QStringLiteral("gimprc")));
    QVERIFY(gimprc.open(QIODevice::WriteOnly));
    // The gimprc given on the command line points GIMP's palette path at that folder.
    gimprc.write(QStringLiteral("(palette-path \"%1\")\n")
                     .arg(dir.filePath(QStringLiteral("palettes")))
                     .toUtf8());
    gimprc.close();

    const QString listing = dir.filePath(QStringLiteral("listing.txt"));
    QProcess gimp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Profile and home both lie in the temporary folder, so GIMP neither reads nor writes the
    // user's own settings.
    environment.insert(QStringLiteral("GIMP2_DIRECTORY"), dir.filePath(QStringLiteral("profile")));
    environment.insert(QStringLiteral("HOME"), dir.path());
    gimp.setProcessEnvironment(environment);
    // Both output streams are kept together, so a failure message shows everything GIMP printed.
    gimp.setProcessChannelMode(QProcess::MergedChannels);
    // The two batch commands run in order: the listing first, then a quit with status 0.
    gimp.start(QStringLiteral(TINTORY_GIMP),
               {QStringLiteral("--no-interface"), QStringLiteral("--no-fonts"),
                QStringLiteral("--gimprc"), gimprc.fileName(), QStringLiteral("--batch"),
                ListingScript(listing), QStringLiteral("--batch"),
                QStringLiteral("(gimp-quit 0)")});
    // A GIMP that has not finished within 90 seconds fails the test.
    QVERIFY(gimp.waitForFinished(90000));
    const QByteArray said = gimp.readAll();
    QVERIFY2(gimp.exitStatus() == QProcess::NormalExit && gimp.exitCode() == 0, said.constData());

    QFile read(listing);
    // A missing listing means the script failed before writing; GIMP's output explains why.
    QVERIFY2(read.open(QIODevice::ReadOnly), said.constData());
    QStringList expected;
    // Built the way the GPL writer names entries: the target's contrast name, then " (Dark)" for a
    // named scheme.
    for (const PaletteScheme& scheme : schemes) {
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
    // SkipEmptyParts drops the empty piece after the last newline; the comparison checks order as
    // well as colours and names.
    QCOMPARE(QString::fromUtf8(read.readAll()).split(u'\n', Qt::SkipEmptyParts), expected);
}

QTEST_APPLESS_MAIN(TestPaletteGimp)
#include "test_palette_gimp.moc"
