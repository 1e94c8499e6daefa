// quillmark: the scenario editor.

#include <QApplication>

#include "application.h"

// Runs InitUserLocale before QApplication is built and InitInstance after it; if either fails, the
// program ends with code 1.
int main(int argc, char *argv[])
{
    QuillmarkApplication theApp;
    if (!theApp.InitUserLocale())
        return 1;
    QApplication app(argc, argv);
    if (!theApp.InitInstance(app.arguments().mid(1)))
        return 1;
    const int rc = app.exec();
    theApp.ExitInstance();
    return rc;
}
