#pragma once

#include <QString>

/// The rules of signing in by e-mail.
namespace Credentials {

/// Whether the text holds, anywhere in it, something of the form name@host.xx in ASCII. Takes linear time.
bool containsEmail(QStringView text);

/// What the server gets in place of the password: the MD5 digest of the two texts, in hexadecimal.
QString loginKey(const QString &email, const QString &password);

} // namespace Credentials
