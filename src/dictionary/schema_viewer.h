#pragma once
// The schema viewer's state and its loading, apart from the window: which
// schema the code chooses, the schema sources, the tree and the search.
#include <QString>

#include "dictionary/schema_commands.h"
#include "dictionary/schema_sources.h"
#include "dictionary/schema_tree.h"

class SchemaViewer {
public:
    quint8 verPKP = 0;
    QString SchemaPath;
    QString SchemaTitle;
    QString VersionTitle;
    QString RootName;
    QString Caption;
    bool LoadFailed = false;
    QString LegendText;

    SchemaSources Sources;
    SchemaTree Tree;
    SchemaTreeBuilder Builder{Tree, Sources};
    SchemaSearch Search;

    // The loading sequence after the status text and the placement: takes
    // the code (a value outside 0 to 255 keeps the previous one), chooses the
    // schema below programFolder, reads the sources and builds the tree and
    // the legend. LoadFailed tells the window to close.
    void load(qint32 dialogValue, const QString& programFolder);

    // Reads the schema sources; on failure shows "Файл XSD-схемы не найден."
    // and sets LoadFailed.
    void ЗагрузитьСправочники();

    const QString& TargetNamespace() const { return Builder.TargetNamespace; }
};
