#pragma once

// Reading what tests leave on disk.

#include <fstream>
#include <sstream>
#include <string>

#include <QDirIterator>
#include <QString>
#include <QStringList>

// The whole content of a file, byte for byte ("" when it cannot be read).
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file and folder below dir, as paths relative to it (each starting with "/").
inline QStringList EntriesBelow(const QString& dir) {
    QStringList all;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) all << it.next().mid(dir.size());
    return all;
}
