#pragma once

// How long the program has run: from the moment the system started its process, so that
// loading the libraries counts too. Zero where the system does not say.

#include <chrono>

std::chrono::milliseconds processAge();
