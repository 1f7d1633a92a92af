/*
 * Turns the viewer code into a schema choice and runs the load in order: path and titles, then the
 * schema sources, then the tree and the legend. The sources must be read first, because the
 * builder takes namespace prefixes and value comments from them.
 */
#include "dictionary/schema_viewer.h"

#include "app/asker.h"
#include "app/program_folder.h"
#include "dictionary/schema_texts.h"

void SchemaViewer::load(qint32 dialogValue, const QString& programFolder)
{
    if (dialogValue >= 0 && dialogValue <= 255)
        verPKP = quint8(dialogValue);
    if (const auto choice = SchemaChoiceForCode(verPKP)) {
        SchemaPath = JoinPath(SchemaFolder(programFolder), choice->relativePath);
        SchemaTitle = choice->title;
        VersionTitle = choice->versionTitle;
        RootName = choice->rootName;
    } else {
        SchemaPath.clear();
        SchemaTitle.clear();
        VersionTitle.clear();
        RootName.clear();
    }
    // When there is no version title, the caption falls back to the schema title.
    Caption = SchemaText::CaptionPrefix + (VersionTitle.isEmpty() ? SchemaTitle : VersionTitle);
    // The flag is reset on each load, so an earlier failure does not stop this one.
    LoadFailed = false;
    ЗагрузитьСправочники();
    if (LoadFailed)
        return;
    Builder.ЗагрузитьСхемуВСЮ(SchemaPath, RootName, SchemaTitle);
    LegendText = SchemaLegendText();
}

void SchemaViewer::ЗагрузитьСправочники()
{
    if (!ReadSchemaSources(SchemaPath, Sources)) {
        MsgBox(SchemaText::FileNotFound, Msg::Exclamation);
        LoadFailed = true;
    }
}
