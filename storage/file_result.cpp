#include "storage/file_result.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace zq::storage {

namespace {

// In the user's language: a reason is put into other messages (with a path, after a fixed
// text), where a translation of the whole could no longer be found.
QString translated(const char* source) {
    return QCoreApplication::translate("zq572", source);
}

}  // namespace

FileResult::FileResult(FileProblem problem, QString path, int systemError)
    : problem_(problem), systemError_(systemError), path_(std::move(path)) {}

FileResult FileResult::fromSystemError(int systemError, QString path) {
    FileProblem problem = FileProblem::Other;
    switch (systemError) {
        case ENOENT:
        case ENOTDIR:
            problem = FileProblem::FolderMissing;
            break;
        case EROFS:
            problem = FileProblem::ReadOnlyDisk;
            break;
        case EACCES:
        case EPERM:
            problem = FileProblem::NotPermitted;
            break;
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            problem = FileProblem::DiskFull;
            break;
        case EFBIG:
            problem = FileProblem::SizeLimit;
            break;
        case ELOOP:
            problem = FileProblem::SymbolicLink;
            break;
        case EISDIR:
            problem = FileProblem::Folder;
            break;
        case EEXIST:
            problem = FileProblem::Exists;
            break;
        case EIO:
            problem = FileProblem::InputOutput;
            break;
        default:
            break;
    }
    return {problem, std::move(path), systemError};
}

QString FileResult::reason() const {
    switch (problem_) {
        case FileProblem::None:
            return {};
        case FileProblem::Missing:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件不存在"));
        case FileProblem::FolderMissing:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件夹不存在"));
        case FileProblem::ReadOnlyFile:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件是只读的"));
        case FileProblem::ReadOnlyDisk:
            return translated(QT_TRANSLATE_NOOP("zq572", "磁盘是只读的"));
        case FileProblem::NotPermitted:
            return translated(QT_TRANSLATE_NOOP("zq572", "没有权限"));
        case FileProblem::DiskFull:
            return translated(QT_TRANSLATE_NOOP("zq572", "磁盘已满"));
        case FileProblem::SizeLimit:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件超过系统允许的大小"));
        case FileProblem::SymbolicLink:
            return translated(QT_TRANSLATE_NOOP("zq572", "是符号链接，不会跟随"));
        case FileProblem::Folder:
            return translated(QT_TRANSLATE_NOOP("zq572", "是文件夹"));
        case FileProblem::NotRegularFile:
            return translated(QT_TRANSLATE_NOOP("zq572", "不是普通文件"));
        case FileProblem::TooLarge:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件太大"));
        case FileProblem::Exists:
            return translated(QT_TRANSLATE_NOOP("zq572", "文件已存在"));
        case FileProblem::InputOutput:
            return translated(QT_TRANSLATE_NOOP("zq572", "读写错误"));
        case FileProblem::Other:
            break;
    }
    return systemError_ != 0 ? QString::fromLocal8Bit(std::strerror(systemError_))
                             : QStringLiteral("unknown error");
}

}  // namespace zq::storage
