/*
 * Picks the style's standard message-box icon for a problem; a severity other than Error gets the
 * warning icon.
 */
#include "look.h"

#include <QApplication>
#include <QStyle>

QIcon SeverityIcon(ProblemSeverity severity)
{
    return QApplication::style()->standardIcon(severity == ProblemSeverity::Error ? QStyle::SP_MessageBoxCritical
                                                                                 : QStyle::SP_MessageBoxWarning);
}
