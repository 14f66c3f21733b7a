// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/file_result.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace zq::service {

// The file beside the settings file that holds the service-mode login.
inline constexpr QStringView kCredentialsFileName = u"service-login.conf";

// The login a new installation starts with, so that a technician notices no difference.
inline const QString kDefaultServiceUser = QStringLiteral("Zemlo");

// A user name is a line a person types: at most this many characters, none of them a control
// character (a line end, a tab, ...), no blank at either end (the file would lose it) and not
// empty. The login window's name field holds no more either.
inline constexpr qsizetype kUserNameLimit = 64;
bool isAcceptableUserName(const QString& user);

// The longest password taken, in bytes of UTF-8 (256 characters of any script at least): far
// more than anyone types, and a bound for a password piped in from a file or a device. The
// login window's password field holds this many characters, so any password set can be typed.
inline constexpr qsizetype kPasswordLimitBytes = 1024;

// What the login is checked against: the user name and a salted, slow hash of the password
// (PBKDF2 with SHA-256), never the password itself. The file is a few "key=value" lines:
//
//     user=Zemlo
//     kdf=pbkdf2-sha256
//     iterations=100000
//     salt=<32 hex digits>
//     hash=<64 hex digits>
class ServiceCredentials {
  public:
    enum class Source {
        Read,     // the file was there and complete
        Created,  // there was no file: one with the default login was written
        Damaged,  // the file is unreadable, empty, truncated or garbage: every login is refused
    };

    // Reads the file at `path`; when there is none, writes one with the default login first
    // (a file that cannot be written leaves the default login in force for this run). A damaged
    // file is never overwritten. Damaged too: a symbolic link at `path` (never followed), a
    // folder, a pipe or a device, a file larger than a settings file, one that belongs to
    // another user or that the group or others may change, and iterations outside
    // 1000..1000000.
    static ServiceCredentials loadOrCreate(const QString& path);
    // The same without creating anything: none when there is no file at `path`.
    static std::optional<ServiceCredentials> load(const QString& path);
    // Credentials for `user` and `password` with a fresh salt.
    static ServiceCredentials make(const QString& user, const QString& password);

    Source source() const { return source_; }
    // The file read; empty for credentials made in memory.
    const QString& path() const { return path_; }
    // The user name to offer in the login window; the default while the file is damaged.
    QString user() const { return user_.isEmpty() ? kDefaultServiceUser : user_; }

    // Exact, case-sensitive, without trimming; the time taken does not depend on how much of
    // either text matches. Always false for damaged credentials.
    bool accepts(const QString& user, const QString& password) const;

    // Writes the file (replacing it in one step, 0600 from the start, never through a link);
    // false with the reason in `error`, and an earlier file is then left as it was.
    bool save(const QString& path, QString& error) const;

  private:
    enum class WriteMode { New, Replace };
    storage::FileResult write(const QString& path, WriteMode mode) const;
    static std::optional<ServiceCredentials> parse(const QByteArray& text);

    Source source_ = Source::Damaged;
    QString path_;
    QString user_;
    int iterations_ = 0;
    QByteArray salt_;
    QByteArray hash_;
};

}  // namespace zq::service
