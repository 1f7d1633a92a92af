#pragma once
// The main window as the schema viewer sees it, and the command that opens
// the viewer on the schema of the document's version.
#include "dictionary/schema_commands.h"

class Form1;
class FrmSH;

class Form1SchemaHost final : public SchemaViewerHost {
public:
    explicit Form1SchemaHost(Form1& window) : m_window(window) {}

    void setStatusText(const QString& text) override;
    const std::vector<FieldDefinition>& fieldDefinitions() const override;
    const std::vector<ColumnDefinition>& columnDefinitions() const override;
    int tabCount() const override;
    QString tabCaption(int tab) const override;
    QString tabTag(int tab) const override;
    bool isInstanceAdded(const QString& sectionKey, int instance) override;
    void selectTab(int tab) override;
    bool isControlVisible(int element) override;
    int scrollMin() const override;
    int scrollMax() const override;
    int scrollSmallChange() const override;
    void setScrollValue(int value) override;
    void focusControl(int element) override;
    int gridCols(int element) override;
    int gridRows(int element) override;
    QString gridHeader(int element, int col) override;
    void selectGridColumn(int element, int col) override;
    void activateMainWindow() override;

private:
    Form1& m_window;
};

// Opens the schema viewer beside the main window, modelessly; the viewer
// keeps its own host for as long as it lives. Gives the viewer, or nullptr
// when the schema could not be shown (the user has been told).
FrmSH* OpenSchemaViewer(Form1& window);
