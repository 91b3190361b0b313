#pragma once

#include <QTest>

#include <gtest/gtest.h>

// Runs the event loop until cond holds, for at most 10 s (a loaded machine is slow, a passing
// test does not wait), and fails the test if it never does. QTRY_* report to QTest's log
// only: in a GoogleTest test a failed one returns and the test still passes.
#define ASSERT_EVENTUALLY(cond) \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(cond); }, 10000)) << #cond
