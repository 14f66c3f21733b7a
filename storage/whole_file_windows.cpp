// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files written in one step on Windows: a new temporary file beside the target, every
// write checked, flushed to the disk, then moved into place; any failure removes the temporary
// file and leaves the target as it was.
#include "storage/whole_file.h"
#include "storage/windows_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>
#include <vector>

namespace zq::storage {

using windows::Handle;

namespace {

constexpr int kTemporaryNameTries = 100;

FileResult failure(DWORD error, const QString& path) {
    return FileResult::fromSystemError(static_cast<int>(error), path);
}

// A security descriptor that lets this user alone at the file, not inheriting what its folder
// allows: a secret is never readable by others, not even while it is written. Moving the file
// into place keeps it.
class ThisUserOnly {
  public:
    ThisUserOnly() {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return;
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        user_.resize(size);
        const bool known =
            size != 0 && GetTokenInformation(token, TokenUser, user_.data(), size, &size);
        CloseHandle(token);
        if (!known) return;
        PSID sid = reinterpret_cast<TOKEN_USER*>(user_.data())->User.Sid;
        const DWORD aclSize =
            sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(sid);
        acl_.resize(aclSize);
        ACL* acl = reinterpret_cast<ACL*>(acl_.data());
        if (!InitializeAcl(acl, aclSize, ACL_REVISION) ||
            !AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, sid) ||
            !InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) ||
            !SetSecurityDescriptorDacl(&descriptor_, TRUE, acl, FALSE) ||
            !SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
            return;
        attributes_.nLength = sizeof attributes_;
        attributes_.lpSecurityDescriptor = &descriptor_;
        attributes_.bInheritHandle = FALSE;
        ready_ = true;
    }
    // Null when the user could not be told: the file is then not made at all.
    SECURITY_ATTRIBUTES* attributes() { return ready_ ? &attributes_ : nullptr; }

  private:
    std::vector<char> user_;
    std::vector<char> acl_;
    SECURITY_DESCRIPTOR descriptor_{};
    SECURITY_ATTRIBUTES attributes_{};
    bool ready_ = false;
};

// A temporary file being written: removed again unless it was moved into place.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    ~TemporaryFile() {
        file_.close();
        if (!name_.empty()) {
            SetFileAttributesW(name_.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(name_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // A new file beside `target` (created, never opened through a link), for this user alone
    // when `secret`; GetLastError set on failure.
    bool create(const QString& target, bool secret) {
        ThisUserOnly thisUserOnly;
        SECURITY_ATTRIBUTES* security = nullptr;
        if (secret) {
            security = thisUserOnly.attributes();
            if (security == nullptr) {
                SetLastError(ERROR_ACCESS_DENIED);
                return false;
            }
        }
        const QFileInfo info(target);
        const QString stem = info.path() + u'/' + u'.' + info.fileName();
        for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
            const QString name =
                stem + u'.' +
                QString::number(QRandomGenerator::system()->generate64(), 36).right(8) +
                QStringLiteral(".tmp");
            const std::wstring native = windows::nativePath(name);
            HANDLE handle = CreateFileW(native.c_str(), GENERIC_WRITE | DELETE, 0, security,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle != INVALID_HANDLE_VALUE) {
                file_.reset(handle);
                name_ = native;
                return true;
            }
            const DWORD error = GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return false;
        }
        return false;
    }

    // Every byte written, on the disk, closed, marked read-only when asked; GetLastError set on
    // failure.
    bool fill(const QByteArray& bytes, bool readOnly) {
        const char* data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const auto chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
            DWORD written = 0;
            if (!WriteFile(file_.get(), data, chunk, &written, nullptr)) return false;
            if (written == 0) {
                SetLastError(ERROR_WRITE_FAULT);
                return false;
            }
            data += written;
            left -= written;
        }
        if (!FlushFileBuffers(file_.get()) || !file_.close()) return false;
        return !readOnly || SetFileAttributesW(name_.c_str(), FILE_ATTRIBUTE_READONLY);
    }

    // The file moved to `target` in one step: replacing what is there, or only when nothing is;
    // GetLastError set on failure (ERROR_ALREADY_EXISTS when something is there).
    bool moveTo(const std::wstring& target, bool replace) {
        DWORD flags = MOVEFILE_WRITE_THROUGH;
        if (replace) flags |= MOVEFILE_REPLACE_EXISTING;
        if (!MoveFileExW(name_.c_str(), target.c_str(), flags)) return false;
        name_.clear();
        return true;
    }

  private:
    Handle file_;
    std::wstring name_;  // empty once moved into place
};

// What is at `target` as a file to replace: whether it is marked read-only, nothing when nothing
// is there, or why it may not be replaced. A link is followed only when the options say so, and
// then `target` becomes the file it points to.
FileResult inspectTarget(std::wstring& target, const QString& path, const WriteOptions& options,
                         std::optional<bool>& readOnly) {
    Handle found(windows::openToLookAt(target, true));
    if (!found.valid()) {
        const DWORD error = GetLastError();
        // Nothing there; a missing folder shows when the temporary file cannot be made.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
        return failure(error, path);
    }
    windows::HandleInfo info;
    if (!windows::describe(found.get(), info)) return failure(GetLastError(), path);
    if (info.link) {
        if (options.links == Links::Refuse) return FileResult(FileProblem::SymbolicLink, path);
        const Handle followed(windows::openToLookAt(target, false));
        if (!followed.valid())
            return FileResult(FileProblem::SymbolicLink, path, static_cast<int>(GetLastError()));
        wchar_t resolved[32768];
        const DWORD length = GetFinalPathNameByHandleW(followed.get(), resolved, 32768,
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0 || length >= 32768)
            return FileResult(FileProblem::SymbolicLink, path, static_cast<int>(GetLastError()));
        target.assign(resolved, length);
        if (!windows::describe(followed.get(), info)) return failure(GetLastError(), path);
    }
    if (!info.disk) return FileResult(FileProblem::NotRegularFile, path);
    if (info.attributes & FILE_ATTRIBUTE_DIRECTORY) return FileResult(FileProblem::Folder, path);
    readOnly = (info.attributes & FILE_ATTRIBUTE_READONLY) != 0;
    return {};
}

// Replaces a file marked read-only: the mark is lifted for the move, and put back if the move
// fails, so that the old file stays as it was.
bool moveOverReadOnly(TemporaryFile& temporary, const std::wstring& target) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        !SetFileAttributesW(target.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY}))
        return false;
    if (temporary.moveTo(target, true)) return true;
    const DWORD error = GetLastError();
    SetFileAttributesW(target.c_str(), attributes);
    SetLastError(error);
    return false;
}

// The temporary file's folder as the user named it, for the temporary file to go beside the
// file that is replaced (the link's target when a link is followed).
QString qtPath(const std::wstring& native) {
    QString path = QString::fromStdWString(native);
    if (path.startsWith(QLatin1String("\\\\?\\UNC\\")))
        path = QLatin1String("\\\\") + path.mid(8);
    else if (path.startsWith(QLatin1String("\\\\?\\")))
        path = path.mid(4);
    return QDir::fromNativeSeparators(path);
}

}  // namespace

FileResult makeFolder(const QString& path) {
    if (path.isEmpty()) return FileResult(FileProblem::FolderMissing, path);
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Each folder from the top down: the first that cannot be made says why. The root (a drive
    // or a network share) is never made.
    QString folder;
    QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    if (absolute.startsWith(QLatin1String("//")) && parts.size() >= 2) {
        folder = QLatin1String("//") + parts[0] + u'/' + parts[1];
        parts = parts.mid(2);
    } else if (!parts.isEmpty()) {
        folder = parts.takeFirst();
    }
    for (const QString& part : parts) {
        folder += u'/' + part;
        const std::wstring name = windows::nativePath(folder);
        DWORD attributes = GetFileAttributesW(name.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        if (attributes != INVALID_FILE_ATTRIBUTES)
            return FileResult(FileProblem::FolderMissing, folder, ERROR_DIRECTORY);
        if (CreateDirectoryW(name.c_str(), nullptr)) continue;
        const DWORD error = GetLastError();
        attributes = GetFileAttributesW(name.c_str());
        if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        return failure(error, folder);
    }
    return {};
}

FileResult renameToNewName(const QString& from, const QString& to) {
    // Without MOVEFILE_REPLACE_EXISTING: an existing name is refused. A link is moved itself.
    if (!MoveFileExW(windows::nativePath(from).c_str(), windows::nativePath(to).c_str(), 0))
        return failure(GetLastError(), to);
    return {};
}

FileResult replaceFile(const QString& path, const QByteArray& bytes, const WriteOptions& options) {
    if (path.isEmpty()) return FileResult(FileProblem::Missing, path);
    std::wstring target = windows::nativePath(path);
    std::optional<bool> readOnly;
    if (FileResult inspected = inspectTarget(target, path, options, readOnly); !inspected.ok())
        return inspected;
    TemporaryFile temporary;
    // A replaced file keeps its read-only mark, as it keeps its permission bits on Linux.
    if (!temporary.create(qtPath(target), options.secret) ||
        !temporary.fill(bytes, options.readOnlyMark || readOnly.value_or(false)))
        return failure(GetLastError(), path);
    const bool moved = readOnly.value_or(false) ? moveOverReadOnly(temporary, target)
                                                : temporary.moveTo(target, true);
    if (!moved) return failure(GetLastError(), path);
    return {};
}

FileResult createNewFile(const QString& path, const QByteArray& bytes,
                         const WriteOptions& options) {
    if (path.isEmpty()) return FileResult(FileProblem::Missing, path);
    const std::wstring target = windows::nativePath(path);
    // Anything there, a dangling link included, is left alone.
    if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES)
        return FileResult(FileProblem::Exists, path);
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) return failure(error, path);
    TemporaryFile temporary;
    // Without MOVEFILE_REPLACE_EXISTING the move refuses a name that has meanwhile been taken:
    // two callers racing for one name never both win.
    if (!temporary.create(path, options.secret) || !temporary.fill(bytes, options.readOnlyMark) ||
        !temporary.moveTo(target, false))
        return failure(GetLastError(), path);
    return {};
}

}  // namespace zq::storage
