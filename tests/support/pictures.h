#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace tf::test {

// Where a test keeps a picture it draws of a window: a folder beside the test
// program, so that a run from any other folder leaves nothing there.
inline QString picturePath(const QString& name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.mkpath("pictures");
    return folder.filePath("pictures/" + name);
}

} // namespace tf::test
