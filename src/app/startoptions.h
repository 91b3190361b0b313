#pragma once

// What the program does before it builds its application object: the long options that
// only print something, and the check that there is a desktop to show the icon on.

#include <optional>
#include <string>
#include <vector>

// Answers --help and --version (the first one on the command line counts) on standard
// output, and returns 0. Without a graphical desktop it prints one line saying so on
// standard error and returns 1, also when a desktop is named but cannot be opened later
// (Qt would abort there). Otherwise nullopt: the program starts; every other argument
// keeps its meaning, "-h" included.
std::optional<int> handleStartOptions(int argc, char* argv[]);

// Names on standard error, in one line, the arguments (those Qt left) that hold no span, and
// says how a span is written; the countdown goes on without them.
void reportIgnoredArguments(const std::vector<std::string>& arguments);
