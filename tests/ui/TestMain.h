#pragma once

#include <QTest>

#include "ui/Application.h"

// Like QTEST_MAIN, but with the program's own application object, so that failures reach the
// default error report as they do in the program.
#define VELTRANO_TEST_MAIN(TestClass)           \
    int main(int argc, char** argv) {           \
        Application app(argc, argv);            \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
