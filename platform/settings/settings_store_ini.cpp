#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <sys/file.h>

#include "settings_store.h"
#include "u_utils.h"

namespace {

QString ConfigHome() {
    // The XDG rule: an unset, empty or relative XDG_CONFIG_HOME means ~/.config.
    const QString dir = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    if (!dir.isEmpty() && QDir::isAbsolutePath(dir)) return dir;
    return QDir::homePath() + QStringLiteral("/.config");
}

// "software\Kestum\quorle" -> "<config home>/Kestum/quorle.conf"; empty for a path that
// names no key below the root.
QString IniFileFor(const std::string& fileName) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= fileName.size()) {
        std::size_t end = fileName.find('\\', start);
        if (end == std::string::npos) end = fileName.size();
        if (end > start) parts.push_back(fileName.substr(start, end - start));
        start = end + 1;
    }
    if (!parts.empty() && SameText(parts.front(), "software")) parts.erase(parts.begin());
    if (parts.empty()) return {};
    QString path = ConfigHome();
    for (const std::string& part : parts)
        path += QLatin1Char('/') + QFile::decodeName(QByteArray::fromStdString(part));
    return path + QStringLiteral(".conf");
}

QString KeyFor(const std::string& section, const std::string& ident) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(ident);
}

bool IsUtf8(const std::string& bytes) {
    const QByteArray raw = QByteArray::fromStdString(bytes);
    return QString::fromUtf8(raw).toUtf8() == raw;
}

// Serialises the program's writers of one settings folder with a kernel lock on the folder.
// QSettings' own "<file>.lock" survives a writer killed at the wrong moment and then stalls
// the next write for 30 s; the kernel lock goes with its process. While it is held no other
// writer is inside QSettings, so a "<file>.lock" found then is a leftover and can go.
class WriterLock {
public:
    explicit WriterLock(const QString& file) {
        const QFileInfo info(file);
        if (!QDir().mkpath(info.absolutePath())) return;
        fd_ = ::open(QFile::encodeName(info.absolutePath()).constData(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
        QFile::remove(file + QStringLiteral(".lock"));
    }
    ~WriterLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace

struct SettingsStore::Impl {
    QString file;
};

SettingsStore::SettingsStore(const std::string& fileName)
    : impl_(std::make_unique<Impl>(Impl{IniFileFor(fileName)})) {}

SettingsStore::~SettingsStore() = default;

std::string SettingsStore::ReadString(const std::string& section, const std::string& ident,
                                      const std::string& defaultValue) {
    // QSettings only reads here: a missing file or folder stays missing.
    if (impl_->file.isEmpty() || !QFileInfo(impl_->file).isFile()) return defaultValue;
    const QSettings settings(impl_->file, QSettings::IniFormat);
    const QVariant value = settings.value(KeyFor(section, ident));
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            return defaultValue;
        case QMetaType::QString:
            return value.toString().toStdString();
        case QMetaType::QByteArray:  // bytes that are not UTF-8, stored as such
            return value.toByteArray().toStdString();
        case QMetaType::QStringList:  // an unquoted "a,b" written by hand
            return value.toStringList().join(QLatin1Char(',')).toStdString();
        default:
            throw std::runtime_error("Invalid registry data type: \"" + ident + "\"");
    }
}

void SettingsStore::WriteString(const std::string& section, const std::string& ident,
                                const std::string& value) {
    const std::string failed = "Failed to set data for value \"" + ident + "\"";
    if (impl_->file.isEmpty()) throw std::runtime_error(failed);
    // QSettings creates the folders, takes "<file>.lock", merges with what is on disk
    // and replaces the file through QSaveFile (write aside, then rename).
    const WriterLock lock(impl_->file);
    QSettings settings(impl_->file, QSettings::IniFormat);
    if (IsUtf8(value))
        settings.setValue(KeyFor(section, ident), QString::fromStdString(value));
    else
        settings.setValue(KeyFor(section, ident), QByteArray::fromStdString(value));
    settings.sync();
    if (settings.status() == QSettings::AccessError) throw std::runtime_error(failed);
}
