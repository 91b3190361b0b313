#pragma once

// Where the program's data files (the help page, the default sound) are found, so that it
// works from the build tree, from /usr or /usr/local, and from a package unpacked anywhere.

#include <string>

// The first of these that is a file:
//   usual: the place the caller has always looked;
//   <folder of exeName>/../<relative>: beside bin/, as in the build tree;
//   <folder of exeName>/../share/pendly/<relative>: the installed data folder.
// When none is, usual itself, so the caller's error names the place it has always named.
// relative is written with "/" ("html/welcome.html"); the paths found keep their ".." parts
// and use "\" on Windows.
std::string FindDataFile(const std::string& usual, const std::string& exeName,
                         const std::string& relative);
