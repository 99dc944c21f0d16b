// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <QTest>

using namespace tintory;
using Kind = NumberReading::Kind;

// Declaring the enum as a metatype lets it serve as a QTest data column.
Q_DECLARE_METATYPE(NumberReading::Kind)

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
};

// Halves round to even (12.5 to 12, 13.5 to 14, 254.5 to 254). "12.500000000000000000001" gives
// 13, although as a double it would be exactly 12.5. So the rounding is decided from the digits,
// not from a parsed double.
void TestNumberText::read_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("value");

    const QString dot = QStringLiteral(".");
    const QString comma = QStringLiteral(",");
    QTest::newRow("plain") << "128" << dot << Kind::Channel << 128;
    QTest::newRow("leading zeros") << "007" << dot << Kind::Channel << 7;
    QTest::newRow("zero") << "0" << dot << Kind::Channel << 0;
    QTest::newRow("minus zero is zero") << "-0" << dot << Kind::Channel << 0;
    QTest::newRow("plus sign") << "+12" << dot << Kind::Channel << 12;
    QTest::newRow("blanks around") << "  42\t " << dot << Kind::Channel << 42;
    QTest::newRow("12.5 to even 12") << "12.5" << dot << Kind::Channel << 12;
    QTest::newRow("13.5 to even 14") << "13.5" << dot << Kind::Channel << 14;
    QTest::newRow("254.5 to even 254") << "254.5" << dot << Kind::Channel << 254;
    QTest::newRow("254.6 to 255") << "254.6" << dot << Kind::Channel << 255;
    QTest::newRow("just over a half rounds up")
        << "12.500000000000000000001" << dot << Kind::Channel << 13;
    QTest::newRow("12.49 down") << "12.49" << dot << Kind::Channel << 12;
    QTest::newRow("trailing separator") << "5." << dot << Kind::Channel << 5;
    // A missing integer part counts as zero, so ".6" rounds to 1.
    QTest::newRow("leading separator") << ".6" << dot << Kind::Channel << 1;
    QTest::newRow("255.0 is 255") << "255.000" << dot << Kind::Channel << 255;
    // The dot is accepted alongside the given separator. The separator may be several UTF-8 bytes:
    // "7" U+066B "9" reads as 7.9 and rounds to 8.
    QTest::newRow("locale comma") << "12,5" << comma << Kind::Channel << 12;
    QTest::newRow("dot still works with a comma locale") << "13.5" << comma << Kind::Channel << 14;
    QTest::newRow("multi-byte separator")
        << "7\u066B9" << QStringLiteral("\u066B") << Kind::Channel << 8;

    // The range is checked before rounding. 255.4 would round to 255 and -0.4 to 0, yet both are
    // out of range, while "-0" is exactly 0 and in range.
    QTest::newRow("256") << "256" << dot << Kind::OutOfRange << 0;
    QTest::newRow("-1") << "-1" << dot << Kind::OutOfRange << 0;
    QTest::newRow("-0.4 is below 0") << "-0.4" << dot << Kind::OutOfRange << 0;
    QTest::newRow("255.4 before rounding") << "255.4" << dot << Kind::OutOfRange << 0;
    QTest::newRow("1000") << "1000" << dot << Kind::OutOfRange << 0;
    // Four hundred nines must be judged out of range without overflowing. With 397 leading zeros
    // the same length is just 200, so leading zeros do not count toward size.
    QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << dot << Kind::OutOfRange << 0;
    QTest::newRow("400 digits with zeros first")
        << QString(397, QLatin1Char('0')) + QStringLiteral("200") << dot << Kind::Channel << 200;

    // Every row that is not Kind::Channel expects a value of 0.
    QTest::newRow("empty") << "" << dot << Kind::NotANumber << 0;
    QTest::newRow("blanks only") << "   " << dot << Kind::NotANumber << 0;
    QTest::newRow("letters") << "abc" << dot << Kind::NotANumber << 0;
    QTest::newRow("digits then letters") << "12a" << dot << Kind::NotANumber << 0;
    QTest::newRow("lone minus") << "-" << dot << Kind::NotANumber << 0;
    QTest::newRow("lone plus") << "+" << dot << Kind::NotANumber << 0;
    QTest::newRow("lone dot") << "." << dot << Kind::NotANumber << 0;
    QTest::newRow("minus dot") << "-." << dot << Kind::NotANumber << 0;
    QTest::newRow("inf") << "inf" << dot << Kind::NotANumber << 0;
    QTest::newRow("nan") << "nan" << dot << Kind::NotANumber << 0;
    QTest::newRow("hexadecimal") << "0x1F" << dot << Kind::NotANumber << 0;
    QTest::newRow("exponent") << "1e2" << dot << Kind::NotANumber << 0;
    // With a dot separator a comma is not accepted, so "1,000" is not a number rather than one
    // thousand.
    QTest::newRow("thousands separator") << "1,000" << dot << Kind::NotANumber << 0;
    QTest::newRow("blank inside") << "1 2" << dot << Kind::NotANumber << 0;
    QTest::newRow("blank after sign") << "- 1" << dot << Kind::NotANumber << 0;
    QTest::newRow("two separators") << "1.2.3" << dot << Kind::NotANumber << 0;
    QTest::newRow("two signs") << "--1" << dot << Kind::NotANumber << 0;
}

void TestNumberText::read() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(Kind, kind);
    QFETCH(int, value);
    // Both strings go through toStdString, so the reader receives UTF-8, which the multi-byte
    // separator row relies on.
    const NumberReading reading = ReadChannelNumber(text.toStdString(), separator.toStdString());
    QCOMPARE(reading.kind, kind);
    QCOMPARE(reading.value, value);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "test_number_text.moc"
