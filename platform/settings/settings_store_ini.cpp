#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "settings_store.h"

namespace {

// How long a write waits for another writer of the same settings folder once that writer
// has stopped getting on: a holder that long idle is stuck. One that is merely slow (a
// loaded machine, a sanitizer) is waited for, up to kLockWaitLimit in all, so that even
// one that never lets go cannot keep us for ever.
constexpr auto kLockWait = std::chrono::seconds(2);
constexpr auto kLockWaitLimit = std::chrono::seconds(60);
constexpr auto kLockLookEvery = std::chrono::milliseconds(100);
// The end of every lock wait once the program is on its way out (SettingsStore::limitWaits).
std::atomic<std::chrono::steady_clock::rep> waitsEnd{
    std::chrono::steady_clock::time_point::max().time_since_epoch().count()};
// A settings file is a few lines; anything much larger is not ours to load into memory.
constexpr off_t kMaxFileSize = 16 << 20;

// The user's home: $HOME, or where the password database puts it when HOME is unset, empty
// or relative (a service or a cron job may run without it); "/" only when neither says.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return found->pw_dir;
    return "/";
}

// Paths are kept as the bytes the kernel knows them by.
std::string ConfigHome() {
    // The XDG rule: an unset, empty or relative XDG_CONFIG_HOME means ~/.config.
    const char* dir = std::getenv("XDG_CONFIG_HOME");
    if (dir && dir[0] == '/') return dir;
    std::string home = HomeFolder();
    if (home.size() > 1 && home.back() == '/') home.pop_back();
    return (home == "/" ? std::string() : home) + "/.config";
}

// "software\Kestum\quorle" -> "<config home>/Kestum/quorle.conf"; empty for a path that
// names no key below the root.
std::string IniFileFor(const std::string& fileName) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= fileName.size()) {
        std::size_t end = fileName.find('\\', start);
        if (end == std::string::npos) end = fileName.size();
        if (end > start) parts.push_back(fileName.substr(start, end - start));
        start = end + 1;
    }
    if (!parts.empty() &&
        QString::fromStdString(parts.front()).compare(u"software", Qt::CaseInsensitive) == 0)
        parts.erase(parts.begin());
    if (parts.empty()) return {};
    std::string path = ConfigHome();
    for (const std::string& part : parts) path += '/' + part;
    return path + ".conf";
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// A section "Presets\1" is QSettings' group "Presets/1": "[Presets]" with "1\name=".
// The key as QSettings keeps it: no slash at either end, none doubled ("Setup//a/" is
// "Setup/a"), so that the values read once and kept are found by the keys written.
QString KeyFor(const std::string& section, const std::string& ident) {
    const QString raw =
        QString::fromStdString(section).replace(QLatin1Char('\\'), QLatin1Char('/')) +
        QLatin1Char('/') + QString::fromStdString(ident);
    QString key;
    key.reserve(raw.size());
    for (const QChar c : raw) {
        if (c == QLatin1Char('/') && (key.isEmpty() || key.endsWith(QLatin1Char('/')))) continue;
        key += c;
    }
    if (key.endsWith(QLatin1Char('/'))) key.chop(1);
    return key;
}

bool IsUtf8(std::string_view bytes) {
    const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromUtf8(raw).toUtf8() == raw;
}

// QSaveFile links its new file in as "<file>.xxxxxx" and renames it over the file; a writer
// killed between the two leaves that name behind. Called with the writer lock held, so no
// writer of ours is between the two steps now.
void RemoveLeftoverSaves(const QString& path) {
    const QFileInfo file(path);
    QDir dir = file.dir();
    const QStringList leftovers =
        dir.entryList({file.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const QString& name : leftovers) {
        const QStringView tail = QStringView(name).right(6);
        if (std::all_of(tail.begin(), tail.end(),
                        [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }))
            dir.remove(name);
    }
}

// QSettings knows files by QString; a path it cannot name exactly is out of its reach.
std::optional<QString> QtPath(const std::string& path) {
    if (!IsUtf8(path)) return std::nullopt;
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The whole content of path (followed through links) when it is a regular file of sane
// size, and in read what the file was as it was read. Pipes, sockets and devices are never
// opened for reading, so nothing here blocks.
std::optional<std::string> ReadRegularFile(const std::string& path, struct stat& read) {
    struct stat& st = read;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> content;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxFileSize) {
        content.emplace();
        char buffer[65536];
        ssize_t got;
        while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 || content->size() + static_cast<std::size_t>(got) > kMaxFileSize) {
                content.reset();
                break;
            }
            content->append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return content;
}

// The file a write lands in: path itself, or the end of the chain of links at path, so
// that a link (as dotfile managers make) is written through and stays a link. Nothing
// when the chain loops.
std::optional<std::string> FinalTarget(std::string path) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n <= 0) return std::nullopt;
        link.resize(static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : FolderOf(path) + '/' + link;
    }
    return std::nullopt;
}

// A write replaces only a regular file of sane size, or creates a missing one.
bool MayReplace(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode) && st.st_size <= kMaxFileSize;
}

// The values another tool wrote on plain lines, exactly, for bytes that are not UTF-8,
// which QSettings would change or drop: by QSettings' key ("Presets/1/name" for "1\name" in
// "[Presets]"), the last line of a key counting. Nothing for a value in any quoted, escaped
// or typed form; QSettings reads those.
std::map<QString, std::optional<std::string>> RawPlainValues(const std::string& content) {
    const auto trim = [](std::string_view s) {
        const std::size_t first = s.find_first_not_of(" \t");
        if (first == std::string_view::npos) return std::string_view();
        return s.substr(first, s.find_last_not_of(" \t") - first + 1);
    };
    std::map<QString, std::optional<std::string>> values;
    std::string section;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos) end = content.size();
        const std::string_view line = trim(std::string_view(content).substr(start, end - start));
        start = end + 1;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (section.empty() || equals == std::string_view::npos) continue;
        std::string key(trim(line.substr(0, equals)));
        for (std::size_t at = 0; (at = key.find("%20", at)) != std::string::npos; ++at)
            key.replace(at, 3, " ");  // QSettings writes a blank in a key as %20
        std::replace(key.begin(), key.end(), '\\', '/');  // "1\name" is the key "1/name"
        const std::string_view value = trim(line.substr(equals + 1));
        std::optional<std::string>& kept = values[KeyFor(section, key)];
        if (value.find_first_of("\"\\,;") != std::string_view::npos ||
            (!value.empty() && value.front() == '@'))
            kept.reset();
        else
            kept = std::string(value);
    }
    return values;
}

// Files from this size on are read by PlainIni where they can be: QSettings takes some 60 ms
// per megabyte to parse, and a file of many presets is megabytes. Smaller ones QSettings
// reads as it always did.
constexpr std::size_t kReadPlainFrom = 256 * 1024;

// A settings file of plain lines only, read in one pass: "[section]" lines and "key=value"
// lines whose key and value QSettings takes as they are (no quotes, escapes, lists, typed
// values or comments), as QSettings itself writes the program's values. Its lines are
// looked up where they lie in the file's text, which must outlive it. Anything else in the
// file, and it is not plain: QSettings reads it then.
class PlainIni {
public:
    explicit PlainIni(std::string_view content) {
        const auto trim = [](std::string_view s) {
            const std::size_t first = s.find_first_not_of(" \t");
            if (first == std::string_view::npos) return std::string_view();
            return s.substr(first, s.find_last_not_of(" \t") - first + 1);
        };
        // Nothing to read, a byte order mark, or a zero byte, which QSettings reads its own way.
        if (content.empty() || content.substr(0, 3) == "\xEF\xBB\xBF" ||
            content.find('\0') != std::string_view::npos)
            return;
        values_.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')));
        std::string_view section;
        std::size_t start = 0;
        while (start < content.size()) {
            std::size_t end = content.find_first_of("\r\n", start);
            if (end == std::string_view::npos) end = content.size();
            const std::string_view line = trim(content.substr(start, end - start));
            start = end + 1;
            if (line.empty()) continue;
            if (line.front() == '[') {
                // A section of its own name; "General" holds QSettings' keys of no group.
                section = line.back() == ']' ? line.substr(1, line.size() - 2) : std::string_view();
                if (section.empty() || section.find_first_of("%\\/[]") != std::string_view::npos ||
                    QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size()))
                            .compare(u"General", Qt::CaseInsensitive) == 0)
                    return;
                continue;
            }
            const std::size_t equals = line.find('=');
            if (section.empty() || equals == std::string_view::npos || line.front() == ';' ||
                line.front() == '#')
                return;
            const std::string_view key = trim(line.substr(0, equals));
            const std::string_view value = trim(line.substr(equals + 1));
            if (key.empty() || key.front() == '\\' || key.back() == '\\' ||
                key.find("\\\\") != std::string_view::npos ||
                key.find_first_of("%\"/") != std::string_view::npos ||
                value.find_first_of("\"\\,;#") != std::string_view::npos ||
                (!value.empty() && value.front() == '@'))
                return;
            values_[{section, key}] = value;  // the last line of a key counts
            // The group right below the section the key is in, once per run of its lines.
            const std::size_t below = key.find('\\');
            if (below != std::string_view::npos &&
                (topGroups_.empty() || topGroups_.back().section != section ||
                 topGroups_.back().key != key.substr(0, below)))
                topGroups_.push_back({section, key.substr(0, below)});
        }
        plain_ = true;
    }

    bool Plain() const { return plain_; }

    // The value at a QSettings key ("Presets/1/name": "1\name" in "[Presets]"); null when
    // there is none.
    const std::string_view* Find(std::string_view key) const {
        const std::size_t slash = key.find('/');
        if (slash == std::string_view::npos) return nullptr;
        const auto found = values_.find({key.substr(0, slash), key.substr(slash + 1)});
        return found == values_.end() ? nullptr : &found->second;
    }

    // The groups right below a QSettings group ("Presets" -> "1", "2", ...), in no order.
    std::vector<std::string> ChildGroups(std::string_view group) const {
        const std::size_t slash = group.find('/');
        const std::string_view section = group.substr(0, slash);
        const std::string_view prefix =
            slash == std::string_view::npos ? std::string_view() : group.substr(slash + 1);
        std::unordered_set<std::string_view> seen;
        std::vector<std::string> names;
        if (prefix.empty()) {
            for (const At& at : topGroups_) {
                if (at.section == section && seen.insert(at.key).second) names.emplace_back(at.key);
            }
            return names;
        }
        for (const auto& [at, value] : values_) {
            if (at.section != section || at.key.size() <= prefix.size()) continue;
            if (!prefix.empty() && !(SameKey(at.key.substr(0, prefix.size()), prefix) &&
                                     at.key[prefix.size()] == '\\'))
                continue;
            std::string_view rest = at.key.substr(prefix.empty() ? 0 : prefix.size() + 1);
            const std::size_t below = rest.find('\\');
            if (below == std::string_view::npos) continue;  // a value of the group itself
            rest = rest.substr(0, below);
            if (seen.insert(rest).second) names.emplace_back(rest);
        }
        return names;
    }

private:
    // A key as the file has it ("1\name") and as QSettings names it ("1/name") are the same.
    static bool SameKey(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const char x = a[i] == '/' ? '\\' : a[i];
            const char y = b[i] == '/' ? '\\' : b[i];
            if (x != y) return false;
        }
        return true;
    }
    struct At {
        std::string_view section, key;
        bool operator==(const At& other) const {
            return section == other.section && SameKey(key, other.key);
        }
    };
    struct AtHash {
        std::size_t operator()(const At& at) const {
            std::size_t hash = std::hash<std::string_view>()(at.section);
            for (const char c : at.key)
                hash = hash * 131 + static_cast<unsigned char>(c == '/' ? '\\' : c);
            return hash;
        }
    };

    bool plain_ = false;
    std::unordered_map<At, std::string_view, AtHash> values_;
    // Each section's groups right below it, in file order, some more than once.
    std::vector<At> topGroups_;
};

// One reading of a settings file, parsed once and asked from then on, and what identifies
// the file as it was then.
class Snapshot {
public:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0, changed = 0;  // nanoseconds
        friend bool operator==(const Identity&, const Identity&) = default;
    };
    static Identity IdentityOf(const struct stat& st) {
        return {st.st_dev, st.st_ino, st.st_size,
                st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
                st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
    }

    Snapshot(const QString& path, const struct stat& read, std::string content)
        : identity(IdentityOf(read)),
          content_(std::move(content)),
          plain_(content_.size() >= kReadPlainFrom ? content_ : std::string_view()) {
        if (plain_.Plain()) return;
        // Every value at once; the QSettings object goes right after, as it always did, so
        // that its file's state is Qt's alone again.
        const QSettings settings(path, QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        values_.reserve(keys.size());
        for (const QString& key : keys) values_.insert(key, settings.value(key));
        if (!IsUtf8(content_)) rawValues_ = RawPlainValues(content_);
    }

    // Whether the file is plain (PlainValue answers) or QSettings read it (Value).
    bool Plain() const { return plain_.Plain(); }
    // A plain file's value as it is; nothing when missing.
    std::optional<std::string> PlainValue(const std::string& section,
                                          const std::string& ident) const {
        std::string key = section + '/' + ident;
        std::replace(key.begin(), key.end(), '\\', '/');
        const std::string_view* value = plain_.Find(key);
        return value ? std::optional<std::string>(*value) : std::nullopt;
    }
    QVariant Value(const std::string& section, const std::string& ident) const {
        return values_.value(KeyFor(section, ident));
    }
    // The exact bytes of a value QSettings would change (not UTF-8); nothing for most.
    std::optional<std::string> RawValue(const std::string& section,
                                        const std::string& ident) const {
        const auto raw = rawValues_.find(KeyFor(section, ident));
        return raw == rawValues_.end() ? std::nullopt : raw->second;
    }
    std::vector<std::string> ChildGroups(const std::string& section) const {
        std::string group = section;
        std::replace(group.begin(), group.end(), '\\', '/');
        if (Plain()) return plain_.ChildGroups(group);
        std::vector<std::string> names;
        const QString prefix = QString::fromStdString(group) + QLatin1Char('/');
        QSet<QString> seen;
        for (auto key = values_.keyBegin(); key != values_.keyEnd(); ++key) {
            if (!key->startsWith(prefix)) continue;
            const qsizetype slash = key->indexOf(QLatin1Char('/'), prefix.size());
            if (slash < 0) continue;  // a value of the group itself
            const QString name = key->mid(prefix.size(), slash - prefix.size());
            if (!seen.contains(name)) {
                seen.insert(name);
                names.push_back(name.toStdString());
            }
        }
        return names;
    }

    const Identity identity;

private:
    const std::string content_;  // what plain_ points into
    PlainIni plain_;
    // What QSettings found in a file that is not plain.
    QHash<QString, QVariant> values_;
    // Only for a file that is not all UTF-8 (RawPlainValues).
    std::map<QString, std::optional<std::string>> rawValues_;
};

// Each file as last read, kept while it stays the same file unchanged: start-up reads many
// values, and a file of many presets would otherwise be parsed again for each of them.
std::mutex snapshotsMutex;
std::map<std::string, std::shared_ptr<const Snapshot>> snapshots;

// The file's values now; nothing when it is missing, not a regular file, too large, or has
// a name QSettings cannot give.
std::shared_ptr<const Snapshot> ReadSnapshot(const std::string& file) {
    struct stat st;
    if (file.empty() || ::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    {
        const std::lock_guard<std::mutex> lock(snapshotsMutex);
        const auto kept = snapshots.find(file);
        if (kept != snapshots.end() && kept->second->identity == Snapshot::IdentityOf(st))
            return kept->second;
    }
    const std::optional<QString> path = QtPath(file);
    std::optional<std::string> content = ReadRegularFile(file, st);
    if (!content || !path) return nullptr;
    auto snapshot = std::make_shared<const Snapshot>(*path, st, std::move(*content));
    const std::lock_guard<std::mutex> lock(snapshotsMutex);
    snapshots[file] = snapshot;
    return snapshot;
}

// Whether the writer holding the folder lock is getting on: it is when it changed the
// folder (QSettings makes and removes its "<file>.lock" and renames a new file over the old
// one), when another writer took over, or when it was seen wanting to run (running,
// waiting for a processor, or for the disk) at two looks in a row. The kernel names it in
// /proc/locks. A holder stopped, or asleep waiting for something else, is stuck.
class HolderActivity {
public:
    explicit HolderActivity(std::string folder) : folder_(std::move(folder)), last_(Look()) {}

    // True when the holder got on since the last call.
    bool Moved() {
        const Seen now = Look();
        const bool moved = now.place != last_.place || (now.busy && last_.busy);
        last_ = now;
        return moved;
    }

private:
    struct Seen {
        std::array<long long, 5> place{};  // the folder's times and the holder's process id
        bool busy = false;
    };

    Seen Look() const {
        Seen seen;
        struct stat st;
        if (::stat(folder_.c_str(), &st) != 0) return seen;
        const long long holder = Holder(st);
        seen.place = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec,
                      holder};
        seen.busy = holder > 0 && Busy(holder);
        return seen;
    }

    // The process holding the flock() on the folder, 0 when the kernel does not say.
    static long long Holder(const struct stat& folder) {
        std::ifstream locks("/proc/locks");
        char wanted[64];
        std::snprintf(wanted, sizeof wanted, "%02x:%02x:%llu", major(folder.st_dev),
                      minor(folder.st_dev), static_cast<unsigned long long>(folder.st_ino));
        std::string line;
        // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF"; a waiter's line has "->".
        while (std::getline(locks, line)) {
            std::istringstream fields(line);
            std::string number, kind, advisory, mode, pid, file;
            if (!(fields >> number >> kind >> advisory >> mode >> pid >> file)) continue;
            if (kind == "FLOCK" && mode == "WRITE" && file == wanted)
                return std::atoll(pid.c_str());
        }
        return 0;
    }

    // Running or runnable (R), or in an uninterruptible wait, mostly the disk (D).
    static bool Busy(long long pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text;
        std::getline(stat, text);
        // The command name may hold blanks and parentheses; the state follows it.
        const std::size_t close = text.rfind(')');
        if (close == std::string::npos || close + 2 >= text.size()) return false;
        const char state = text[close + 2];
        return state == 'R' || state == 'D';
    }

    const std::string folder_;
    Seen last_;
};

// Serialises the program's writers of one settings folder with a kernel lock on the folder.
// QSettings' own "<file>.lock" survives a writer killed at the wrong moment and then stalls
// the next write for 30 s; the kernel lock goes with its process.
//
// A blocking flock() has no timeout, and polling with LOCK_NB starves: a busy writer takes
// the lock again before the poller looks. So a helper thread waits in flock(), where the
// kernel wakes it when the lock is free, and a lock it gets after we gave up is let go.
// Meanwhile we watch the holder: the wait ends kLockWait after it last got on, however long
// a slow writer, or a row of them, keeps the lock (kLockWaitLimit aside).
class WriterLock {
public:
    explicit WriterLock(const std::string& file) {
        const std::string folder = FolderOf(file);
        if (!QDir().mkpath(QFile::decodeName(QByteArray::fromStdString(folder)))) return;
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        auto wait = std::make_shared<Wait>();
        std::thread([wait, fd] {
            int rc;
            while ((rc = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
            }
            const std::lock_guard<std::mutex> guard(wait->mutex);
            wait->done = true;
            wait->locked = rc == 0;
            if (wait->abandoned || !wait->locked) ::close(fd);
            wait->changed.notify_all();
        }).detach();
        HolderActivity holder(folder);
        const auto start = std::chrono::steady_clock::now();
        auto lastMoved = start;
        std::unique_lock<std::mutex> guard(wait->mutex);
        while (!wait->changed.wait_for(guard, kLockLookEvery, [&] { return wait->done; })) {
            guard.unlock();  // the helper may finish meanwhile; the next wait sees it
            const bool moved = holder.Moved();
            guard.lock();
            if (wait->done) break;
            const auto now = std::chrono::steady_clock::now();
            if (moved) lastMoved = now;
            const std::chrono::steady_clock::time_point end{
                std::chrono::steady_clock::duration(waitsEnd.load())};
            if (now - lastMoved >= kLockWait || now - start >= kLockWaitLimit || now >= end) {
                wait->abandoned = true;  // the helper closes the folder when flock() returns
                return;
            }
        }
        if (wait->locked) fd_ = fd;
    }
    ~WriterLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    struct Wait {
        std::mutex mutex;
        std::condition_variable changed;
        bool done = false, locked = false, abandoned = false;
    };
    int fd_ = -1;
};

}  // namespace

struct SettingsStore::Impl {
    std::string file;
    // The file's values from this store's first read until its next write.
    std::shared_ptr<const Snapshot> snapshot;
    bool read = false;

    const Snapshot* Values() {
        if (!read) snapshot = ReadSnapshot(file);
        read = true;
        return snapshot.get();
    }
};

SettingsStore::SettingsStore(const std::string& fileName)
    : impl_(std::make_unique<Impl>(Impl{IniFileFor(fileName), nullptr, false})) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::limitWaits(std::chrono::steady_clock::time_point until) {
    waitsEnd.store(until.time_since_epoch().count());
}

std::string SettingsStore::readString(const std::string& section, const std::string& ident,
                                      const std::string& defaultValue) {
    // Only a regular file is read; anything else reads like a missing file.
    const Snapshot* snapshot = impl_->Values();
    if (!snapshot) return defaultValue;
    if (snapshot->Plain()) return snapshot->PlainValue(section, ident).value_or(defaultValue);
    const QVariant value = snapshot->Value(section, ident);
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            return defaultValue;
        case QMetaType::QString:
            if (const std::optional<std::string> raw = snapshot->RawValue(section, ident);
                raw && !IsUtf8(*raw))
                return *raw;
            return value.toString().toStdString();
        case QMetaType::QByteArray:  // bytes that are not UTF-8, stored as such
            return value.toByteArray().toStdString();
        case QMetaType::QStringList:  // an unquoted "a,b" written by hand
            return value.toStringList().join(QLatin1Char(',')).toStdString();
        default:
            throw SettingsStoreError(SettingsStoreError::Kind::WrongType, ident);
    }
}

std::vector<std::string> SettingsStore::sections(const std::string& section) {
    const Snapshot* snapshot = impl_->Values();
    return snapshot ? snapshot->ChildGroups(section) : std::vector<std::string>();
}

void SettingsStore::writeString(const std::string& section, const std::string& ident,
                                const std::string& value) {
    const SettingsStoreError failed(SettingsStoreError::Kind::SetFailed, ident);
    impl_->read = false;  // a read after this write sees it
    impl_->snapshot.reset();
    if (impl_->file.empty()) throw failed;
    const WriterLock lock(impl_->file);
    if (!lock.Held()) throw failed;
    // A pipe, socket or device at the path or behind its link is left alone: replacing it
    // would destroy something that is not ours, and opening it could block for ever.
    const std::optional<std::string> target = FinalTarget(impl_->file);
    const std::optional<QString> path = target ? QtPath(*target) : std::nullopt;
    if (!path || !MayReplace(*target)) throw failed;
    // While the lock is held no other writer is inside QSettings, so a "<file>.lock" found
    // now is a leftover and can go.
    QFile::remove(*path + QStringLiteral(".lock"));
    RemoveLeftoverSaves(*path);
    // QSettings takes "<file>.lock", merges with what is on disk and replaces the file
    // through QSaveFile (write aside, then rename).
    QSettings settings(*path, QSettings::IniFormat);
    if (IsUtf8(value))
        settings.setValue(KeyFor(section, ident), QString::fromStdString(value));
    else
        settings.setValue(KeyFor(section, ident), QByteArray::fromStdString(value));
    settings.sync();
    if (settings.status() == QSettings::AccessError) throw failed;
}

namespace {

// A lock file beside the settings file; one left by a copy that died is taken over.
class LockFileClaim final : public SettingsClaim {
public:
    explicit LockFileClaim(const QString& path) : lock_(path) { lock_.setStaleLockTime(0); }
    bool take() { return lock_.tryLock(0); }

private:
    QLockFile lock_;
};

}  // namespace

std::unique_ptr<SettingsClaim> SettingsClaim::claim(const std::string& fileName,
                                                    const std::string& name) {
    const std::string path = IniFileFor(fileName);
    if (path.empty()) return nullptr;
    // In the user's runtime folder, not beside the settings: a first start leaves nothing in
    // the settings folder. The settings file's path names the lock, so that each settings
    // folder has its own.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const QString folder = runtime && runtime[0] == '/'
                               ? QFile::decodeName(runtime)
                               : QDir::tempPath() + QStringLiteral("/quorle-%1").arg(::getuid());
    QDir().mkpath(folder);
    const QString lock = folder + QStringLiteral("/quorle-%1.%2.lock")
                                      .arg(qHash(QByteArray::fromStdString(path)), 0, 16)
                                      .arg(QString::fromStdString(name));
    auto claim = std::make_unique<LockFileClaim>(lock);
    if (!claim->take()) return nullptr;
    return claim;
}
