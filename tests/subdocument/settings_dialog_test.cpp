/*
 * Exercises the settings page of frmMDMulti, which is loaded with no kind set. Element 0 is
 * expected to be a checkbox tied to the ShowOnStart value in the Settings section of the
 * application settings. One test ticks or clears it and presses OK, then reads the stored value.
 * The other test stores 0 first and checks that the box opens cleared.
 */
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "editor/windows/frm_md_multi.h"
#include "platform/app_settings.h"

namespace {

// The settings page's one box, ticked or cleared, then OK.
bool OkWithShowOnStart(bool ticked) {
    DialogAccepted = false;
    frmMDMulti d(nullptr);
    d.Form_Load();
    auto* box = qobject_cast<QCheckBox*>(d.Элемент(0, 0).control);
    // If element 0 is not a checkbox, false is returned, so the calling expectation fails instead
    // of crashing.
    if (!box) return false;
    box->setChecked(ticked);
    d.OKButton_Click();
    return DialogAccepted;
}

TEST(SettingsDialog, OkStoresTheSettings) {
    EXPECT_TRUE(OkWithShowOnStart(false));
    EXPECT_EQ(GetAppSetting(QStringLiteral("Settings"), QStringLiteral("ShowOnStart")), QStringLiteral("0"));
    EXPECT_TRUE(OkWithShowOnStart(true));
    EXPECT_EQ(GetAppSetting(QStringLiteral("Settings"), QStringLiteral("ShowOnStart")), QStringLiteral("1"));
}

TEST(SettingsDialog, OpensWithTheStoredValue) {
    SaveAppSetting(QStringLiteral("Settings"), QStringLiteral("ShowOnStart"), QStringLiteral("0"));
    frmMDMulti d(nullptr);
    d.Form_Load();
    auto* box = qobject_cast<QCheckBox*>(d.Элемент(0, 0).control);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
}

}  // namespace
