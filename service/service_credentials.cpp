// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/service_credentials.h"

#include "storage/file_limits.h"
#include "storage/small_file.h"
#include "storage/whole_file.h"

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <algorithm>

namespace zq::service {

namespace {

// A fraction of a second per login: nothing for a technician, slow for a guesser.
constexpr int kIterations = 100000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Files with fewer iterations than this are not trusted (and treated as damaged); nor are files
// with more than ten times the default, which would hold every login up for seconds.
constexpr int kLeastIterations = 1000;
constexpr int kMostIterations = 10 * kIterations;

const char* const kKdfName = "pbkdf2-sha256";

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, kHashBytes);
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    unsigned difference = a.size() == b.size() ? 0U : 1U;
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        difference |= static_cast<unsigned>(static_cast<unsigned char>(a[i]) ^
                                            static_cast<unsigned char>(b[i]));
    return difference == 0;
}

QByteArray defaultPassword() {
    // The password every radio's service mode has always opened with, until the owner sets
    // another one with zq572ctl service-password.
    return QByteArrayLiteral("80716");
}

}  // namespace

bool isAcceptableUserName(const QString& user) {
    if (user.isEmpty() || user.size() > kUserNameLimit) return false;
    if (user.front().isSpace() || user.back().isSpace()) return false;
    return std::none_of(user.begin(), user.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
}

ServiceCredentials ServiceCredentials::make(const QString& user, const QString& password) {
    ServiceCredentials c;
    c.source_ = Source::Read;
    c.user_ = user;
    c.iterations_ = kIterations;
    c.salt_.resize(kSaltBytes);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(c.salt_.data()),
                                          kSaltBytes / 4);
    c.hash_ = derive(password, c.salt_, c.iterations_);
    return c;
}

std::optional<ServiceCredentials> ServiceCredentials::parse(const QByteArray& text) {
    ServiceCredentials c;
    QByteArray kdf;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0) return std::nullopt;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (key == "user") {
            c.user_ = QString::fromUtf8(value);
        } else if (key == "kdf") {
            kdf = value;
        } else if (key == "iterations") {
            bool ok = false;
            c.iterations_ = value.toInt(&ok);
            if (!ok) return std::nullopt;
        } else if (key == "salt") {
            c.salt_ = QByteArray::fromHex(value);
        } else if (key == "hash") {
            c.hash_ = QByteArray::fromHex(value);
        }
    }
    if (c.user_.isEmpty() || kdf != kKdfName || c.iterations_ < kLeastIterations ||
        c.iterations_ > kMostIterations || c.salt_.size() != kSaltBytes ||
        c.hash_.size() != kHashBytes)
        return std::nullopt;
    c.source_ = Source::Read;
    return c;
}

ServiceCredentials ServiceCredentials::loadOrCreate(const QString& path) {
    if (std::optional<ServiceCredentials> c = load(path)) return *c;
    ServiceCredentials c = make(kDefaultServiceUser, QString::fromLatin1(defaultPassword()));
    c.source_ = Source::Created;
    c.path_ = path;
    // Only where nothing is: a link or a file that appeared meanwhile is left alone.
    c.write(path, WriteMode::New);
    return c;
}

std::optional<ServiceCredentials> ServiceCredentials::load(const QString& path) {
    // Never through a link, never a pipe or a device, never more than a settings file holds.
    const storage::SmallFile file =
        storage::readSmallFile(path, storage::kSettingsSizeLimit, storage::Links::Refuse);
    if (file.result.problem() == storage::FileProblem::Missing) return std::nullopt;
    // A file another user owns or may change could hold anyone's password: it is not trusted.
    if (file.result.ok() && file.privateToUser) {
        if (std::optional<ServiceCredentials> c = parse(file.bytes)) {
            c->path_ = path;
            return *c;
        }
    }
    ServiceCredentials damaged;  // refuses every login
    damaged.path_ = path;
    return damaged;
}

bool ServiceCredentials::accepts(const QString& user, const QString& password) const {
    if (source_ == Source::Damaged) return false;
    // The hash is derived even when the user name is wrong, so that the time taken does not
    // tell which of the two was wrong.
    const bool userMatches = sameBytes(user.toUtf8(), user_.toUtf8());
    const bool passwordMatches = sameBytes(derive(password, salt_, iterations_), hash_);
    return userMatches & passwordMatches;
}

bool ServiceCredentials::save(const QString& path, QString& error) const {
    const storage::FileResult written = write(path, WriteMode::Replace);
    if (!written.ok()) error = written.reason();
    return written.ok();
}

storage::FileResult ServiceCredentials::write(const QString& path, WriteMode mode) const {
    QByteArray text;
    text +=
        "# Service-mode login of the ZQ-572 programming utility: the user name and a salted\n"
        "# hash of the password. Change it with: zq572ctl service-password\n";
    text += "user=" + user_.toUtf8() + '\n';
    text += QByteArray("kdf=") + kKdfName + '\n';
    text += "iterations=" + QByteArray::number(iterations_) + '\n';
    text += "salt=" + salt_.toHex() + '\n';
    text += "hash=" + hash_.toHex() + '\n';
    // Readable by its owner alone from the moment it exists; a link at the path is refused.
    const storage::WriteOptions options{.secret = true, .links = storage::Links::Refuse};
    return mode == WriteMode::New ? storage::createNewFile(path, text, options)
                                  : storage::replaceFile(path, text, options);
}

}  // namespace zq::service
