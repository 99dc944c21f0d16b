// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File names as the file system has them. A name on Linux is any bytes; Qt turns bytes that are
// not UTF-8 into U+FFFD both ways, so such a name could be neither opened nor saved again. Here
// each byte that is not part of valid UTF-8 becomes one of the lone surrogates U+DC80..U+DCFF
// in the QString, and back to that same byte on the way to the system: every name makes the
// round trip exactly. Every file call of the platform goes through PathToSystem.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tintory {

QString PathFromSystem(const QByteArray& bytes);
QByteArray PathToSystem(const QString& path);

// The program's arguments as the system gave them (argv after the toolkit took its own).
QStringList ArgumentsFromSystem(int argc, char** argv);

} // namespace tintory
