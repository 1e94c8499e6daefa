#pragma once
// An open document as the panes' rows name it.

#include <QPointer>
#include <QString>

#include "scenariodocument.h"

struct DocumentSource {
    QPointer<ScenarioDocument> doc;
    QString name;   // its file's name, as the rows show it
};
