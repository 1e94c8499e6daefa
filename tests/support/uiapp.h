#pragma once
// The one QApplication of a widget test program, made on first use
// (header only: only the widget tests, which link Qt Widgets, include it).

#include <QApplication>

namespace qmtest {

inline QApplication &UiApp()
{
    static int argc = 1;
    static char name[] = "test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// The modal dialog open now, as the class it is (null when another or none).
template <class Dialog>
Dialog *OpenDialog()
{
    return qobject_cast<Dialog *>(QApplication::activeModalWidget());
}

} // namespace qmtest
