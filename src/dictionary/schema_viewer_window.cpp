/*
 * Shows the schema tree in a window. The constructor lays out a toolbar, the tree and a read-only
 * legend, then loads the viewer and copies the model tree's flat node list into tree items. Item i
 * of m_items stands for node i, and each item also stores its index under kNodeRole, so the
 * current item maps back to the model. Toolbar buttons and keys on the tree lead to search, path
 * and text display, and the jump to the editor through the host. ShowSchemaViewer passes the code
 * through DialogValue before constructing the window and deletes a window whose load failed.
 */
#include "dictionary/schema_viewer_window.h"

#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/shared_state.h"
#include "app/twips.h"
#include "app/window_placement.h"
#include "dictionary/schema_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each item stores its node's index under this role, and nodeOf reads it back.
constexpr int kNodeRole = Qt::UserRole + 1;
// Designed size of the window and the height of the legend frame, in twips.
constexpr double kDesignWidth = 8745, kDesignHeight = 8505, kLegendHeight = 1800;

QString DefaultInputBox(QWidget* parent, const QString& prompt, const QString& text)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, AppTitle, prompt, QLineEdit::Normal, text, &ok);
    // Cancel gives "", the same as an empty answer.
    return ok ? answer : QString();
}

}  // namespace

FrmSH::FrmSH(SchemaViewerHost* host, QWidget* parent) : QWidget(parent, Qt::Window), m_host(host)
{
    // The window deletes itself when closed. ShowSchemaViewer deletes it directly only after a
    // failed load, before it is shown.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(SchemaText::DesignCaption);
    resize(TwipsToPixelsX(kDesignWidth), TwipsToPixelsY(kDesignHeight));
    // Prompts go through the replaceable inputBox. The default dialog uses AppTitle as its
    // caption.
    inputBox = [this](const QString& prompt, const QString& text) { return DefaultInputBox(this, prompt, text); };

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    const struct {
        const char* key;
        // A reference is enough here because the tips are inline constants that outlive the array.
        const QString& tip;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {"keyPoi", SchemaText::ToolFind, QStyle::SP_FileDialogContentsView},
        {"keyPS", SchemaText::ToolPath, QStyle::SP_DirLinkIcon},
        {"keyVidK", SchemaText::ToolGoTo, QStyle::SP_ArrowRight},
    };
    for (const auto& b : buttons) {
        QAction* action = Toolbar1->addAction(style()->standardIcon(b.icon), b.tip);
        action->setObjectName(QString::fromLatin1(b.key));
        action->setToolTip(b.tip);
        const QString key = QString::fromLatin1(b.key);
        // Each action passes its object name as the key that Toolbar1_ButtonClick dispatches on.
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    // Keys pressed on the tree are handled in eventFilter.
    TreeView1->installEventFilter(this);

    Frm22 = new QGroupBox(SchemaText::HintFrame, this);
    Frm22->setObjectName(QStringLiteral("Frm22"));
    Frm22->setFixedHeight(TwipsToPixelsY(kLegendHeight));
    Text1 = new QPlainTextEdit(Frm22);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setBackgroundRole(QPalette::Button);
    QPalette palette = Text1->palette();
    // The legend's base colour is set to the button colour so it reads as part of the frame.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Text1->setPalette(palette);
    auto* frameLayout = new QVBoxLayout(Frm22);
    frameLayout->addWidget(Text1);

    // The tree takes what the toolbar and the legend frame leave.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Toolbar1);
    layout->addWidget(TreeView1, 1);
    layout->addWidget(Frm22);

    // Without a host, no status text is shown.
    if (m_host)
        m_host->setStatusText(SchemaText::StatusLoading);
    RestoreFormPlacement(this, QStringLiteral("SH"));
    // DialogValue is read here; ShowSchemaViewer sets it just before constructing the window.
    m_viewer.load(DialogValue, ProgramFolder());
    setWindowTitle(m_viewer.Caption);
    // After a failed load, the tree and legend stay empty, and the status still returns to ready.
    if (!m_viewer.LoadFailed) {
        showTree();
        Text1->setPlainText(m_viewer.LegendText);
    }
    if (m_host)
        m_host->setStatusText(SchemaText::StatusReady);
}

void FrmSH::showTree()
{
    TreeView1->clear();
    m_items.clear();
    const SchemaTree& tree = m_viewer.Tree;
    m_items.reserve(size_t(tree.size()));
    for (int i = 0; i < tree.size(); ++i) {
        const SchemaTreeNode& node = tree.nodes[size_t(i)];
        // A parent is added before its children, so its item already exists at an index below i.
        // Any other parent value falls back to a top-level item.
        QTreeWidgetItem* parent = node.parent >= 0 && node.parent < i ? m_items[size_t(node.parent)] : nullptr;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView1);
        item->setText(0, node.text);
        item->setData(0, kNodeRole, i);
        m_items.push_back(item);
    }
    // Expansion is set in a second pass, once every item exists.
    for (int i = 0; i < tree.size(); ++i) {
        if (tree.nodes[size_t(i)].expanded)
            m_items[size_t(i)]->setExpanded(true);
    }
}

int FrmSH::nodeOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return -1;
    bool ok = false;
    // A missing or non-numeric value gives -1, as a null item does.
    const int node = item->data(0, kNodeRole).toInt(&ok);
    return ok ? node : -1;
}

QTreeWidgetItem* FrmSH::itemOf(int node) const
{
    return node >= 0 && node < int(m_items.size()) ? m_items[size_t(node)] : nullptr;
}

int FrmSH::selectedNode() const { return nodeOf(TreeView1->currentItem()); }

void FrmSH::selectNode(int node)
{
    if (QTreeWidgetItem* item = itemOf(node)) {
        TreeView1->setCurrentItem(item);
        TreeView1->scrollToItem(item);
    }
}

void FrmSH::showText(const QString& prompt, const QString& text)
{
    // The text goes to the clipboard before and after the prompt, so the clipboard holds it again
    // when the dialog closes. The answer is not used.
    QApplication::clipboard()->setText(text);
    inputBox(prompt, text);
    QApplication::clipboard()->setText(text);
}

void FrmSH::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("keyPoi"))
        FindInTree();
    else if (key == QLatin1String("keyPS"))
        showText(SchemaText::PromptNodePath, GetNodePath(m_viewer.Tree, selectedNode()));
    else if (key == QLatin1String("keyVidK"))
        GoToEditorField();
}

void FrmSH::FindInTree()
{
    const QString answer = inputBox(SchemaText::PromptFind, m_viewer.Search.FindText);
    // selectNode does nothing for an index outside the items.
    selectNode(m_viewer.Search.FindInTree(m_viewer.Tree, answer));
}

void FrmSH::FindNextInTree() { selectNode(m_viewer.Search.FindNextInTree(m_viewer.Tree)); }

void FrmSH::GoToEditorField()
{
    // Without a host, the command does nothing.
    if (m_host)
        ::GoToEditorField(GetNodePath(m_viewer.Tree, selectedNode()), *m_host);
}

bool FrmSH::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != TreeView1 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Shift, Ctrl and Alt are counted, so other modifier flags do not block a shortcut.
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrlAlone = mods == Qt::ControlModifier;
    const bool none = mods == Qt::NoModifier;
    const int node = selectedNode();
    const SchemaTreeNode* current = m_viewer.Tree.at(node);
    switch (key->key()) {
    // Ctrl+Insert shows the node text, F2 the path and F4 the name, each also copied to the
    // clipboard.
    case Qt::Key_Insert:
        if (!ctrlAlone)
            return false;
        showText(SchemaText::PromptNodeText, current ? current->text : QString());
        return true;
    case Qt::Key_F2:
        if (!none)
            return false;
        showText(SchemaText::PromptNodePath, GetNodePath(m_viewer.Tree, node));
        return true;
    case Qt::Key_F4:
        if (!none)
            return false;
        showText(SchemaText::PromptNodeName, current ? GetNodeName(current->text) : QString());
        return true;
    // F3 and F12 act whatever modifiers are held.
    case Qt::Key_F3:
        FindNextInTree();
        return true;
    case Qt::Key_F12:
        GoToEditorField();
        return true;
    case Qt::Key_F:
        if (!ctrlAlone)
            return false;
        FindInTree();
        return true;
    // Unhandled keys return false, so the tree still gets them for navigation.
    default:
        return false;
    }
}

FrmSH* ShowSchemaViewer(QWidget* parent, int schemaCode, SchemaViewerHost* host)
{
    // DialogValue is set first because the constructor loads from it.
    DialogValue = schemaCode;
    auto* window = new FrmSH(host, parent);
    // A failed load has already shown its message, so the window is deleted unshown and null is
    // returned.
    if (window->loadFailed()) {
        delete window;
        return nullptr;
    }
    window->show();
    return window;
}
