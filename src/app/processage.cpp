/*
 * Wraps a plain millisecond count in a typed duration for callers.
 */
#include "app/processage.h"

#include "boot_clock.h"

std::chrono::milliseconds processAge() {
    return std::chrono::milliseconds(processAgeMilliseconds());
}
