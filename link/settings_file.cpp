#include "link/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

namespace zq::link {

namespace {

// Opens the settings file in `folder` for reading and writing, creating it when missing.
std::unique_ptr<QFile> openIn(const QString& folder) {
    if (folder.isEmpty()) return nullptr;
    auto file = std::make_unique<QFile>(QDir(folder).filePath(kSettingsFileName.toString()));
    if (!file->open(QIODevice::ReadWrite)) return nullptr;
    return file;
}

std::unique_ptr<QFile> openSettings(const SettingsFolders& folders) {
    if (auto file = openIn(folders.program)) return file;
    if (folders.fallback.isEmpty() || !QDir().mkpath(folders.fallback)) return nullptr;
    return openIn(folders.fallback);
}

}  // namespace

SettingsFolders SettingsFolders::standard() {
    // An installed program (its data in ../share/zq572 beside its folder) shares its folder with
    // every user and every other program: its settings live in each user's own folder only,
    // even for a user who could write to /usr/bin.
    const QString program = QCoreApplication::applicationDirPath();
    const bool installed =
        QFileInfo(QDir(program).filePath(QStringLiteral("../share/zq572"))).isDir();
    return {installed ? QString() : program,
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)};
}

SettingsFile::SettingsFile(SettingsFolders folders) : folders_(std::move(folders)) {}

std::optional<std::int16_t> SettingsFile::readPortNumber() const {
    const auto file = openSettings(folders_);
    if (!file) return std::nullopt;
    const QByteArray bytes = file->read(2);
    if (bytes.size() < 2) return std::nullopt;
    const auto low = static_cast<std::uint8_t>(bytes[0]);
    const auto high = static_cast<std::uint8_t>(bytes[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

bool SettingsFile::writePortNumber(std::int16_t value) const {
    const auto file = openSettings(folders_);
    if (!file) return false;
    const auto bits = static_cast<std::uint16_t>(value);
    const char bytes[2] = {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
    return file->write(bytes, 2) == 2 && file->flush();
}

QString SettingsFile::locate() const {
    const auto file = openSettings(folders_);
    return file ? QFileInfo(*file).absoluteFilePath() : QString();
}

QString SettingsFile::siblingPath(QStringView fileName) const {
    const QString settings = locate();
    const QString folder = settings.isEmpty() ? folders_.program : QFileInfo(settings).path();
    return QDir(folder).filePath(fileName.toString());
}

}  // namespace zq::link
