#pragma once
// The one QApplication of a widget test process (tests run offscreen).

#include <QApplication>

namespace qmtest {

inline QApplication &TestApp()
{
    static int argc = 1;
    static char name[] = "quillmark-test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

} // namespace qmtest
