// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_path.h"

namespace tintory {
namespace {

constexpr char16_t kEscapeBase = 0xDC00; // U+DC80..U+DCFF stand for the bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at bytes[at], or 0 where there is none.
qsizetype Utf8SequenceAt(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    qsizetype length = 0;
    char32_t low = 0; // the least code point of that length: shorter forms are invalid
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, low = 0x80, point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, low = 0x800, point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, low = 0x10000, point = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) {
        return 0;
    }
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // Surrogates are no characters of UTF-8; keeping them out keeps the escapes unambiguous.
    if (point < low || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;
    }
    return length;
}

} // namespace

QString PathFromSystem(const QByteArray& bytes) {
    QString path;
    path.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = Utf8SequenceAt(bytes, at);
        if (length == 0) {
            path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            path += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        }
    }
    return path;
}

QByteArray PathToSystem(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype run = 0; // start of the characters not yet encoded
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        const bool escape = unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF &&
                            (i == 0 || !path[i - 1].isHighSurrogate());
        if (escape) {
            bytes += QStringView(path).mid(run, i - run).toUtf8();
            bytes += static_cast<char>(unit - kEscapeBase);
            run = i + 1;
        }
    }
    bytes += QStringView(path).mid(run).toUtf8();
    return bytes;
}

QStringList ArgumentsFromSystem(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << PathFromSystem(QByteArray(argv[i]));
    }
    return arguments;
}

} // namespace tintory
