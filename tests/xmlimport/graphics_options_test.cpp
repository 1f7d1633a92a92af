/*
 * Tests the graphics options model and its dialog against the shared globals they read and write.
 * The model loads its list texts from GraphicsPointType, GraphicsPointColor, GraphicsLineType,
 * GraphicsLineColor and sTxtLineW. Clicks change those texts through injected palette and prompt
 * callbacks, and accept() copies them back and sets GraphicsImportAccepted. cancel() and reject()
 * leave the globals untouched and the flag false. ResetDefaults runs before and after so one
 * test's accepted values do not leak into another.
 */
#include "xmlimport/graphics_options.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "xmlimport/graphics_options_dialog.h"
#include "xmlimport/import_state.h"

namespace {

// Restores the globals that load() reads and accept() overwrites.
void ResetDefaults()
{
    GraphicsPointType = QStringLiteral("окружн.");
    GraphicsPointColor = QStringLiteral("черный");
    GraphicsLineType = QStringLiteral("сплошная");
    GraphicsLineColor = QStringLiteral("черный");
    sTxtLineW = QStringLiteral("0,5");
}

}  // namespace

TEST(GraphicsOptions, ColourAndThicknessChoicesAndTheirUndo)
{
    ResetDefaults();
    GraphicsOptionsModel m;
    m.load();
    EXPECT_EQ(m.text(0), QStringLiteral("окружн."));
    EXPECT_EQ(m.text(2), QStringLiteral("сплошная"));
    EXPECT_FALSE(GraphicsImportAccepted);

    // "палитра..." and pure red: the colour's number.
    m.click(GraphicsOptionsModel::PointColor, 7, [] { return std::optional<qint32>(255); }, {});
    EXPECT_EQ(m.text(1), QStringLiteral("255"));
    // Another palette choice cancelled: back to the remembered one.
    m.click(GraphicsOptionsModel::PointColor, 7, [] { return std::optional<qint32>(); }, {});
    EXPECT_EQ(m.text(1), QStringLiteral("255"));
    // The palette item stays selected after a cancelled choice; only the shown text falls back.
    EXPECT_EQ(m.selected(1), 7);
    // Item 2 is picked and focused first, so the cancelled palette click below restores item 2's
    // text, "голубой", rather than a number.
    m.click(GraphicsOptionsModel::LineColor, 2, {}, {});
    m.focus(GraphicsOptionsModel::LineColor);
    m.click(GraphicsOptionsModel::LineColor, 7, [] { return std::optional<qint32>(); }, {});
    EXPECT_EQ(m.text(3), QStringLiteral("голубой"));

    // "другая...": the answer becomes the thickness and the list's text; a
    // blank answer is kept as the thickness only.
    QString shownDefault;
    m.click(GraphicsOptionsModel::LineType, 11,
            {}, [&](const QString& d) { shownDefault = d; return QStringLiteral("0,3"); });
    // The prompt is offered the current sTxtLineW, "0,5" from ResetDefaults, as its default.
    EXPECT_EQ(shownDefault, QStringLiteral("0,5"));
    EXPECT_EQ(m.text(2), QStringLiteral("0,3"));
    EXPECT_EQ(sTxtLineW, QStringLiteral("0,3"));
    // A whitespace-only answer counts as blank: it is stored as the thickness, but the list text
    // stays "другая...".
    m.click(GraphicsOptionsModel::LineType, 11, {}, [](const QString&) { return QStringLiteral("  "); });
    EXPECT_EQ(m.text(2), QStringLiteral("другая..."));
    EXPECT_EQ(sTxtLineW, QStringLiteral("  "));

    m.click(GraphicsOptionsModel::PointType, 18, {}, {});  // "радиус..." keeps its text
    m.accept();
    EXPECT_TRUE(GraphicsImportAccepted);
    EXPECT_EQ(GraphicsPointType, QStringLiteral("радиус..."));
    EXPECT_EQ(GraphicsPointColor, QStringLiteral("255"));
    // The line type is the item text, not the "0,3" answered earlier, because the blank answer put
    // the list back on its item.
    EXPECT_EQ(GraphicsLineType, QStringLiteral("другая..."));
    EXPECT_EQ(GraphicsLineColor, QStringLiteral("голубой"));

    // A stored colour number is no item: the list opens on its first item.
    GraphicsOptionsModel again;
    again.load();
    EXPECT_EQ(again.text(1), QStringLiteral("черный"));
    // cancel() clears the flag but writes nothing back, so the "255" stored by the earlier accept
    // survives.
    again.cancel();
    EXPECT_FALSE(GraphicsImportAccepted);
    EXPECT_EQ(GraphicsPointColor, QStringLiteral("255"));
    ResetDefaults();
}

TEST(GraphicsOptions, DialogShowsTheDefaults)
{
    ResetDefaults();
    // Set beforehand to show that constructing the dialog clears it.
    GraphicsImportAccepted = true;
    frmXMLDial dialog;
    EXPECT_FALSE(GraphicsImportAccepted);
    EXPECT_EQ(dialog.list(0)->currentText(), QStringLiteral("окружн."));
    EXPECT_EQ(dialog.list(1)->currentText(), QStringLiteral("черный"));
    EXPECT_EQ(dialog.list(2)->currentText(), QStringLiteral("сплошная"));
    // With 19 and 12 items, indices 18 and 11 used above are the last entries of the point and
    // line lists.
    EXPECT_EQ(dialog.list(0)->count(), 19);
    EXPECT_EQ(dialog.list(2)->count(), 12);
    dialog.reject();
    EXPECT_FALSE(GraphicsImportAccepted);
}
