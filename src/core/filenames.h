#pragma once

// File names as text ("\", "/" and ":" all separate), and where the program's data files
// (the help page, the default sound) are found: in the build tree, under /usr or
// /usr/local, and in a package unpacked anywhere. Plain C++, no Qt.

#include <string>

// The file's name without its folder and its last extension.
std::string fileBaseName(const std::string& fileName);

// The path up to and including its last separator, or "".
std::string filePath(const std::string& fileName);

// The path up to its last separator, without a trailing "\" or "/" unless that follows
// a ":" or another separator ("C:\a\x.wav" gives "C:\a", "C:\x.wav" gives "C:\").
std::string fileDir(const std::string& fileName);

// path with each "/" as the platform's separator ("\" on Windows).
std::string nativeSeparators(std::string path);

// The first of these that is a file:
//   usual: the place the caller has always looked;
//   <folder of programFile>/../<relative>: beside bin/, as in the build tree;
//   <folder of programFile>/../share/pendly/<relative>: the installed data folder.
// When none is, usual itself, so the caller's error names the place it has always named.
// relative is written with "/" ("html/welcome.html"); the paths found keep their ".." parts
// and use "\" on Windows.
std::string findDataFile(const std::string& usual, const std::string& programFile,
                         const std::string& relative);
