#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace tf::test {

// Where a test keeps a picture it draws of a window: a folder beside the test
// program, so that a run from any other folder leaves nothing there, and one
// of each program's own, for two programs share some tests and run at once.
inline QString picturePath(const QString& name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    const QString own = "pictures/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    folder.mkpath(own);
    return folder.filePath(own + "/" + name);
}

} // namespace tf::test
