#pragma once
// main() for a Qt Test whose QApplication runs on a private Xvfb of its own:
// BRAMBLEDEN_XVFB_TEST_MAIN(MyTest) in place of QTEST_MAIN(MyTest).
#include "PrivateXvfb.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

namespace testsupport {

// Starts the server, points the QApplication at it and runs the test object that
// `makeTest(server)` gives.
template <typename MakeTest>
int runTestOnXvfb(int argc, char** argv, int width, int height, MakeTest makeTest)
{
    PrivateXvfb xvfb(width, height);
    if (!xvfb.ok()) {
        std::fputs("could not start a private Xvfb\n", stderr);
        return 1;
    }
    xvfb.makeCurrent();
    QApplication app(argc, argv);
    auto test = makeTest(xvfb);
    return QTest::qExec(&test, argc, argv);
}

} // namespace testsupport

#define BRAMBLEDEN_XVFB_TEST_MAIN(TestObject)                                                                          \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return testsupport::runTestOnXvfb(argc, argv, 1280, 1024,                                                      \
                                          [](const testsupport::PrivateXvfb&) { return TestObject(); });               \
    }

// The same for a test that starts programs on that server: the test object is made
// with the server, BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(MyTest, 1280, 1024).
#define BRAMBLEDEN_XVFB_TEST_MAIN_WITH_SERVER(TestObject, width, height)                                               \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        return testsupport::runTestOnXvfb(argc, argv, width, height,                                                   \
                                          [](testsupport::PrivateXvfb& xvfb) { return TestObject(xvfb); });            \
    }
