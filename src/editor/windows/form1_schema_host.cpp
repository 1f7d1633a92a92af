/*
 * Adapts the main window to the schema viewer's host interface: each method reads or drives one of
 * Form1's widgets, namely the tab strip TS1, the scroll bar VS1, a field control found by element
 * number, or a grid found by casting that control. Tab numbers from the viewer count from 1 and
 * are shifted to the tab bar's 0-based index. OpenSchemaViewer makes one host per viewer and
 * deletes it when the viewer cannot be shown, otherwise when the viewer is destroyed. The host
 * holds only a reference to the window, so the window has to outlive the viewer.
 */
#include "editor/windows/form1_schema_host.h"

#include <QScrollBar>
#include <QTabBar>

#include "dictionary/schema_sources.h"
#include "dictionary/schema_viewer_window.h"
#include "editor/grids/grid.h"
#include "editor/windows/form1.h"
#include "editor/windows/section_instances.h"

namespace {
// dynamic_cast yields nullptr when the element has no control or its control is no Grid; the grid
// methods below turn that into 0, an empty header or no action.
Grid* GridOf(Form1& window, int element) { return dynamic_cast<Grid*>(window.Элемент(element, 0).control); }
}  // namespace

void Form1SchemaHost::setStatusText(const QString& text) { m_window.setStatusText(text); }

const std::vector<FieldDefinition>& Form1SchemaHost::fieldDefinitions() const { return m_window.definition().Fields; }

const std::vector<ColumnDefinition>& Form1SchemaHost::columnDefinitions() const
{
    return m_window.definition().Columns;
}

int Form1SchemaHost::tabCount() const { return m_window.TS1->count(); }

// Tabs are counted from 1 here; the tab bar counts from 0.
QString Form1SchemaHost::tabCaption(int tab) const { return m_window.TS1->tabText(tab - 1); }

QString Form1SchemaHost::tabTag(int tab) const { return m_window.TS1->tabData(tab - 1).toString(); }

bool Form1SchemaHost::isInstanceAdded(const QString& sectionKey, int instance)
{
    // The added-instance table is keyed by section number, so the key is turned into its number
    // first.
    return SectionInstances.added(m_window.НомерРаздела(sectionKey), instance);
}

// Passing true keeps the add-optional-section prompt from appearing while the viewer switches
// tabs.
void Form1SchemaHost::selectTab(int tab) { m_window.SelectTab(tab - 1, true); }

bool Form1SchemaHost::isControlVisible(int element)
{
    const QWidget* control = m_window.Элемент(element, 0).control;
    // A missing control counts as not visible; isHidden reads the widget's own hidden flag, not
    // its parents'.
    return control && !control->isHidden();
}

int Form1SchemaHost::scrollMin() const { return m_window.VS1->minimum(); }
int Form1SchemaHost::scrollMax() const { return m_window.VS1->maximum(); }
int Form1SchemaHost::scrollSmallChange() const { return m_window.VS1->singleStep(); }

// The scroll bar's change lays the section out anew.
void Form1SchemaHost::setScrollValue(int value) { m_window.VS1->setValue(value); }

void Form1SchemaHost::focusControl(int element)
{
    if (QWidget* control = m_window.Элемент(element, 0).control)
        control->setFocus();
}

int Form1SchemaHost::gridCols(int element)
{
    const Grid* grid = GridOf(m_window, element);
    return grid ? grid->cols() : 0;
}

int Form1SchemaHost::gridRows(int element)
{
    const Grid* grid = GridOf(m_window, element);
    return grid ? grid->rows() : 0;
}

QString Form1SchemaHost::gridHeader(int element, int col)
{
    const Grid* grid = GridOf(m_window, element);
    // Row 0 of a grid holds the column captions.
    return grid ? grid->textMatrix(0, col) : QString();
}

void Form1SchemaHost::selectGridColumn(int element, int col)
{
    Grid* grid = GridOf(m_window, element);
    if (!grid)
        return;
    // The current cell is set first, then the far corner of the selection; with 5 rows and col 2
    // this selects rows 0 to 4 of column 2, header included.
    grid->setRow(0);
    grid->setCol(col);
    grid->setRowSel(grid->rows() - 1);
    grid->setColSel(col);
}

void Form1SchemaHost::activateMainWindow()
{
    m_window.raise();
    m_window.activateWindow();
}

FrmSH* OpenSchemaViewer(Form1& window)
{
    // The host is made on the heap because the modeless viewer keeps using it after this function
    // returns.
    auto* host = new Form1SchemaHost(window);
    FrmSH* viewer = ShowSchemaViewer(&window, SchemaCodeForVersion(window.definition().SchemaVersionCode), host);
    if (!viewer) {
        delete host;
        return nullptr;
    }
    // The host is deleted with the viewer, so it lives exactly as long as the viewer does.
    QObject::connect(viewer, &QObject::destroyed, [host] { delete host; });
    return viewer;
}
