/*
 * Checks the main window title. It takes the file name after the last slash or backslash, adds a
 * star when the document is modified and ends with the program name and version. A blank box
 * leaves only the program name and version, with no star.
 */
#include <gtest/gtest.h>

#include "app/process_names.h"
#include "editor/commands/window_title.h"

TEST(WindowTitle, NameModifiedMarkAndVersion)
{
    struct Case { const char* box; bool modified; const char* title; };
    const Case cases[] = {
        {"/home/u/Реестры/Реестр 1.grt", true, "Реестр 1.grt* - Гравион: Реконтур 4.1.0"},
        {"/home/u/Реестры/Реестр 1.grt", false, "Реестр 1.grt - Гравион: Реконтур 4.1.0"},
        {"C:\\Док\\Реестр 2.grt", false, "Реестр 2.grt - Гравион: Реконтур 4.1.0"},
        {"", true, "Гравион: Реконтур 4.1.0"},
        {"   ", true, "Гравион: Реконтур 4.1.0"},
    };
    // The program's own version stands where the examples show 4.1.0.
    const QString version = QStringLiteral(" 4.1.0");
    // A leading space matches the space before the version in the examples.
    const QString ours = QLatin1Char(' ') + ProgramVersionText();
    for (const auto& c : cases)
        EXPECT_EQ(MainWindowTitle(QString::fromUtf8(c.box), c.modified),
                  QString::fromUtf8(c.title).replace(version, ours))
            << c.box;
}
