#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "ui/common/Application.h"

// Points the program's settings at a folder of the test's own for its lifetime, so that no test
// reads or writes the user's settings, and every test program starts with none.
class TemporarySettings {
public:
    TemporarySettings() {
        QCoreApplication::setOrganizationName(QStringLiteral("Veltrano"));
        QCoreApplication::setApplicationName(QStringLiteral("Veltrano"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }
    QString Folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// Like QTEST_MAIN, but with the program's own application object, so that failures reach the
// default error report as they do in the program, and with settings of the test's own.
#define VELTRANO_TEST_MAIN(TestClass)           \
    int main(int argc, char** argv) {           \
        Application app(argc, argv);            \
        TemporarySettings settings;             \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
