#pragma once
#include <QString>

// Folder of the small fixtures in tests/data.
inline QString TestDataFolder()
{
    return qEnvironmentVariable("REKONTUR_TEST_DATA", QStringLiteral(REKONTUR_SOURCE_DIR "/tests/data"));
}
