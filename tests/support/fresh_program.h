#pragma once
// A fresh start for a test of the main window and its documents.
#include <QDir>
#include <QString>

#include "app/program_folder.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/window_state.h"
#include "platform/app_settings.h"

// No section instances, no change mark, an empty program folder and no
// recent files.
inline void StartWithFreshProgramFolder()
{
    SectionInstances.clear();
    DocumentModified = false;
    QDir(ProgramFolder()).removeRecursively();
    QDir().mkpath(ProgramFolder());
    for (int i = 0; i < 10; ++i)
        SaveAppSetting(QStringLiteral("User"), QStringLiteral("LastFiles%1").arg(i), QString());
}
