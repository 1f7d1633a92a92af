/*
 * Maps the Grid interface's numbering, with header row 0 and row-number column 0, onto a
 * QTableWidget: the horizontal and vertical header items hold the fixed cells, and data cell (r,
 * c) is widget item (r - 1, c - 1). The current cell and selection corner live in m_cursor, apart
 * from the widget's own current cell. The program's setters move the cursor and then call
 * selectRange to mirror it into the widget under a signal blocker. The widget's currentCellChanged
 * and itemSelectionChanged signals carry the user's moves back into the cursor. m_syncing and
 * m_keepingInView mark changes the control makes itself, so they are not taken for user moves or
 * scrolling. Writes to data cells, changes of the row count, insertions and removals go out
 * through dataChanged, and pictures and colours are kept in item data roles of their own beside
 * the roles that paint them.
 */
#include "editor/grids/grid_control.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

#include "app/twips.h"
#include "editor/grids/grid_keys.h"
#include "editor/grids/style_icons.h"

namespace {

// Custom item roles above Qt::UserRole hold the picture code, its alignment and the back and fore
// colours in 0x00BBGGRR form. They are kept apart from the Qt roles that paint the cell, so the
// getters return the values exactly as they were set.
enum CellRole {
    // For example, list 2, index 5 is stored as 2005, and cellPicture splits it back with / 1000
    // and % 1000.
    PictureRole = Qt::UserRole + 1,  // list * 1000 + index
    AlignmentRole,
    BackRole,
    ForeRole,
};

// The low byte is red, the next byte green and the third blue, so 0x000080FF gives red 255, green
// 128, blue 0.
QColor FromBgr(qint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Cell pictures placed by the program stand at the right of the cell.
class PictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only pictures stored with kPictureRightCenter move their icon to the right; any other
    // alignment keeps the position the base class chose.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(AlignmentRole).toInt() == kPictureRightCenter)
            option->decorationPosition = QStyleOptionViewItem::Right;
    }
};

}  // namespace

GridControl::GridControl(QWidget* parent) : QTableWidget(parent)
{
    // The cursor raises this grid's handlers, so moves made through it reach whatever attach
    // installed in events.
    m_cursor.events = &events;
    // The widget starts with no data columns, so Col and ColSel start on column 0 instead of the
    // GridCursor default of 1.
    m_cursor.col = m_cursor.colSel = 0;
    // One data row gives rows() == 2, the minimum that setRows keeps.
    setRowCount(1);
    setColumnCount(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The view never edits a cell in place; text is entered in editors laid over the cell.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new PictureDelegate(this));
    // Writes "1" into the vertical header of the single data row.
    RenumberRows(*this);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { onCurrentCellChanged(row, col); });
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] { onSelectionChanged(); });
    // Scroll is raised only for scrolling the control did not cause: keepInView and selectRange
    // set m_keepingInView while they scroll.
    const auto scrolled = [this] {
        if (events.scroll && !m_keepingInView)
            events.scroll();
    };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
}

GridControl::~GridControl()
{
    // The view's own teardown may still report cell changes; none of them is
    // the user's.
    blockSignals(true);
    // Emptied handlers keep the base-class teardown from calling back into whatever attached them.
    events = {};
    dataChanged = {};
}

void GridControl::report(GridDataChange::Kind kind, int row, int col)
{
    // Without a listener, changes go unreported and nothing is queued.
    if (dataChanged)
        dataChanged({kind, row, col});
}

void GridControl::clearData()
{
    // clearContents drops every data item together with its text, picture and colour roles; the
    // header items stay, so the row numbers and captions are kept.
    clearContents();
}

// The header row is counted on top of the widget's rows, so a widget with 3 rows reports 4.
int GridControl::rows() const { return rowCount() + 1; }
// The widget keeps at least one data row, so setRows(0), setRows(1) and setRows(2) all leave
// rows() at 2. The cursor is pulled into the remaining data rows without raising events. Rows is
// reported with the new rows() only when the count really changed.
void GridControl::setRows(int n)
{
    const int before = rowCount();
    setRowCount(std::max(1, n - 1));
    // For example, shrinking from 10 rows to 4 turns a Row of 8 into 3, the last data row.
    m_cursor.row = std::clamp(m_cursor.row, 1, rows() - 1);
    m_cursor.rowSel = std::clamp(m_cursor.rowSel, 1, rows() - 1);
    if (rowCount() != before)
        report(GridDataChange::Rows, rows());
}
int GridControl::cols() const { return columnCount() + 1; }
// Counts include the row-number column, so setCols(1) leaves no data columns. Unlike rows, Col and
// ColSel may clamp to column 0. Column changes are not reported through dataChanged.
void GridControl::setCols(int n)
{
    setColumnCount(std::max(0, n - 1));
    m_cursor.col = std::clamp(m_cursor.col, 0, cols() - 1);
    m_cursor.colSel = std::clamp(m_cursor.colSel, 0, cols() - 1);
}

// These read the cursor, not the widget's current cell, which follows the moving selection corner
// instead.
int GridControl::row() const { return m_cursor.row; }
int GridControl::col() const { return m_cursor.col; }
int GridControl::rowSel() const { return m_cursor.rowSel; }
int GridControl::colSel() const { return m_cursor.colSel; }

// The header row is never made current. The cell is brought into sight
// before its entry places an editor over it.
void GridControl::setRow(int r)
{
    if (r < 1)
        return;
    keepInView(r, m_cursor.col);
    // The cursor refuses a row past the last one and nothing else happens. On success the
    // selection collapses onto the new cell, and selectRange shows it in the widget.
    if (m_cursor.setRow(r, rows()))
        selectRange();
}
// Unlike setRow, column 0 reaches the cursor: keepInView ignores it, and selectRange does nothing
// while Col is below 1.
void GridControl::setCol(int c)
{
    keepInView(m_cursor.row, c);
    if (m_cursor.setCol(c, cols()))
        selectRange();
}

// Only data cells are scrolled to; header cells and cells past the end return at once. The flag
// makes the scroll-bar handler skip the valueChanged signals the scroll causes, so a move made by
// the program raises no Scroll.
void GridControl::keepInView(int r, int c)
{
    if (r < 1 || r >= rows() || c < 1 || c >= cols())
        return;
    m_keepingInView = true;
    // Model indexes count data cells from 0, hence the offset by one.
    scrollTo(model()->index(r - 1, c - 1));
    m_keepingInView = false;
}
void GridControl::setRowSel(int r)
{
    // Row 0 is refused here before the cursor sees it.
    if (r >= 1 && m_cursor.setRowSel(r, rows()))
        selectRange();
}
void GridControl::setColSel(int c)
{
    // Column 0 is accepted; selectRange raises the rectangle's left edge to column 1.
    if (m_cursor.setColSel(c, cols()))
        selectRange();
}

// Mirrors the cursor into the widget: the widget's current cell goes to the selection corner, and
// the rectangle between (Row, Col) and (RowSel, ColSel) is selected. The signal blocker keeps
// currentCellChanged and itemSelectionChanged from feeding this back, and m_syncing makes both
// handlers ignore anything that still reaches them.
void GridControl::selectRange()
{
    const int row = m_cursor.row, col = m_cursor.col, rowSel = m_cursor.rowSel, colSel = m_cursor.colSel;
    // With no data columns, or with Row or Col on a header, the widget's selection is left as it
    // was.
    if (col < 1 || columnCount() == 0 || row < 1)
        return;
    const QSignalBlocker block(this);
    m_syncing = true;
    m_keepingInView = true;
    // The widget's own current cell follows the moving corner, so that the
    // next Shift with an arrow key extends from there.
    const int cornerCol = std::max(1, colSel);
    setCurrentCell(rowSel - 1, cornerCol - 1, QItemSelectionModel::NoUpdate);
    clearSelection();
    // For example, Row 2, Col 3, RowSel 5 and ColSel 0 select widget rows 1..4 and columns 0..2,
    // which are data rows 2..5 and columns 1..3. ColSel 0 is raised to 1 because column 0 is no
    // widget column.
    const int c1 = std::max(1, std::min(col, colSel)), c2 = std::max(col, colSel);
    setRangeSelected(QTableWidgetSelectionRange(std::min(row, rowSel) - 1, c1 - 1, std::max(row, rowSel) - 1, c2 - 1),
                     true);
    m_keepingInView = false;
    m_syncing = false;
}

void GridControl::onCurrentCellChanged(int r, int c)
{
    // The widget reports cells from 0 and uses -1 when it has no current cell; such reports, and
    // those from selectRange, are ignored.
    if (m_syncing || r < 0 || c < 0)
        return;
    // Shift or a drag extends the selection: the anchor stays where it is.
    if (extending()) {
        m_cursor.setRowSel(r + 1, rows());
        m_cursor.setColSel(c + 1, cols());
    } else {
        // A plain move raises LeaveCell, EnterCell, RowColChange and SelChange through the cursor.
        m_cursor.moveToCell(r + 1, c + 1);
    }
    // The widget is left showing exactly the cursor's rectangle, replacing the one the view
    // selected itself.
    selectRange();
}

// Shift counts when the key event being handled set m_shiftKey, or when the application reports
// Shift held, as in a Shift+click. A left-button drag counts from just after the press until the
// release.
bool GridControl::extending() const
{
    return m_dragging || m_shiftKey || (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
}

void GridControl::onSelectionChanged()
{
    // A plain move reports its new one-cell selection before the move itself,
    // which the current-cell change handles.
    if (m_syncing || !extending())
        return;
    // ContiguousSelection gives one range; any other count is left alone.
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.size() != 1)
        return;
    const QTableWidgetSelectionRange& s = ranges.first();
    const int top = s.topRow() + 1, bottom = s.bottomRow() + 1, left = s.leftColumn() + 1,
              right = s.rightColumn() + 1;
    // The corner opposite the anchor.
    m_cursor.setRowSel(m_cursor.row == top ? bottom : top, rows());
    m_cursor.setColSel(m_cursor.col == left ? right : left, cols());
}

// Cell (0,0) is the corner text kept in m_corner. Row 0 reads the horizontal header items, column
// 0 the vertical ones, and any cell without an item reads as "".
QString GridControl::textMatrix(int r, int c) const
{
    if (r < 0 || r >= rows() || c < 0 || c >= cols())
        return {};
    if (r == 0 && c == 0)
        return m_corner;
    if (r == 0) {
        const auto* h = horizontalHeaderItem(c - 1);
        return h ? h->text() : QString();
    }
    if (c == 0) {
        const auto* h = verticalHeaderItem(r - 1);
        return h ? h->text() : QString();
    }
    const auto* it = item(r - 1, c - 1);
    return it ? it->text() : QString();
}

// Header writes replace the header item with a new one, which the widget then owns, and are not
// reported. Only data cells report a Cell change, and they report it even when the text is
// unchanged.
void GridControl::setTextMatrix(int r, int c, const QString& text)
{
    if (r < 0 || r >= rows() || c < 0 || c >= cols())
        return;
    if (r == 0 && c == 0) {
        m_corner = text;
        return;
    }
    if (r == 0) {
        setHorizontalHeaderItem(c - 1, new QTableWidgetItem(text));
        return;
    }
    if (c == 0) {
        setVerticalHeaderItem(r - 1, new QTableWidgetItem(text));
        return;
    }
    if (auto* it = item(r - 1, c - 1))
        it->setText(text);
    else
        setItem(r - 1, c - 1, new QTableWidgetItem(text));
    report(GridDataChange::Cell, r, c);
}

// Column 0 returns its stored twips, so it reads back exactly as set. Data columns convert their
// pixel width, so they can read back slightly off the twips that were set.
double GridControl::colWidth(int c) const
{
    if (c < 0 || c >= cols())
        return 0;
    if (c == 0)
        return m_rowNumberWidth;
    return PixelsToTwipsX(columnWidth(c - 1), screen());
}

// Negative widths are ignored. Column 0 sizes the vertical header but never below 1 pixel, so
// setColWidth(0, 0) stores 0 twips while the header stays 1 pixel wide.
void GridControl::setColWidth(int c, double twips)
{
    if (c < 0 || c >= cols() || twips < 0)
        return;
    if (c == 0) {
        m_rowNumberWidth = twips;
        verticalHeader()->setFixedWidth(std::max(1, TwipsToPixelsX(twips, screen())));
        return;
    }
    setColumnWidth(c - 1, TwipsToPixelsX(twips, screen()));
}

double GridControl::gridWidth() const { return PixelsToTwipsX(width(), screen()); }

void GridControl::clearCellPicture(int r, int c)
{
    // The none picture clears the code and the icon through the non-const cellItem, so a data cell
    // without an item gets an empty one.
    setCellPicture(r, c, {}, 0);
}

// The colour is taken from the palette at the time of the call and put into a style sheet, so a
// later palette change shows only after the next call.
void GridControl::setFixedCellsActive(bool active)
{
    m_fixedActive = active;
    const QColor colour = palette().color(active ? QPalette::ButtonText : QPalette::Dark);
    const QString css = QStringLiteral("QHeaderView::section { color: %1; }").arg(colour.name());
    horizontalHeader()->setStyleSheet(css);
    verticalHeader()->setStyleSheet(css);
}

// Creates an item on demand, so colours and pictures can be set on a cell that never had text.
// Header and out-of-range cells give nullptr, and the setters then ignore them.
QTableWidgetItem* GridControl::cellItem(int r, int c)
{
    if (r < 1 || r >= rows() || c < 1 || c >= cols())
        return nullptr;
    QTableWidgetItem* it = item(r - 1, c - 1);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(r - 1, c - 1, it);
    }
    return it;
}

// Never creates an item: a cell without one makes the getters return 0 or the none picture.
const QTableWidgetItem* GridControl::cellItem(int r, int c) const
{
    if (r < 1 || r >= rows() || c < 1 || c >= cols())
        return nullptr;
    return item(r - 1, c - 1);
}

CellPicture GridControl::cellPicture(int r, int c) const
{
    const QTableWidgetItem* it = cellItem(r, c);
    const int code = it ? it->data(PictureRole).toInt() : 0;
    return code > 0 ? CellPicture{code / 1000, code % 1000} : CellPicture{};
}

// A none picture leaves the stored alignment, so cellPictureAlignment still returns the earlier
// value. Any other picture stores its code and alignment and shows StyleIcon as the cell's
// decoration.
void GridControl::setCellPicture(int r, int c, const CellPicture& picture, int alignment)
{
    QTableWidgetItem* it = cellItem(r, c);
    if (!it)
        return;
    if (picture.isNone()) {
        it->setData(PictureRole, QVariant());
        it->setData(Qt::DecorationRole, QVariant());
        return;
    }
    it->setData(PictureRole, picture.list * 1000 + picture.index);
    it->setData(AlignmentRole, alignment);
    it->setData(Qt::DecorationRole, StyleIcon(picture.list, picture.index));
}

int GridControl::cellPictureAlignment(int r, int c) const
{
    const QTableWidgetItem* it = cellItem(r, c);
    return it ? it->data(AlignmentRole).toInt() : 0;
}

qint32 GridControl::cellBackColor(int r, int c) const
{
    const QTableWidgetItem* it = cellItem(r, c);
    return it ? it->data(BackRole).toInt() : 0;
}

// 0 removes the BackgroundRole, so the cell paints in the view's own colour; any other value is
// converted from BGR.
void GridControl::setCellBackColor(int r, int c, qint32 color)
{
    if (QTableWidgetItem* it = cellItem(r, c)) {
        it->setData(BackRole, color);
        it->setData(Qt::BackgroundRole, color == 0 ? QVariant() : QVariant(FromBgr(color)));
    }
}

qint32 GridControl::cellForeColor(int r, int c) const
{
    const QTableWidgetItem* it = cellItem(r, c);
    return it ? it->data(ForeRole).toInt() : 0;
}

void GridControl::setCellForeColor(int r, int c, qint32 color)
{
    // Same rule as the back colour: 0 clears the ForegroundRole.
    if (QTableWidgetItem* it = cellItem(r, c)) {
        it->setData(ForeRole, color);
        it->setData(Qt::ForegroundRole, color == 0 ? QVariant() : QVariant(FromBgr(color)));
    }
}

// The inverse of FromBgr over the palette's Base colour; white gives 0x00FFFFFF.
qint32 GridControl::backColor() const
{
    const QColor base = palette().color(QPalette::Base);
    return base.red() | (base.green() << 8) | (base.blue() << 16);
}

// Index rows() appends after the last data row. For example, with rows() 4, addItem("7\tA\t\tB",
// 4) inserts widget row 3 as data row 4. "7" goes into column 0, the row-number header, "A" into
// column 1, the empty part is skipped, and "B" goes into column 3 if cols() > 3. Insert is
// reported before the Cell changes of the texts.
void GridControl::addItem(const QString& text, int index)
{
    if (index < 1 || index > rows())
        return;
    insertRow(index - 1);
    report(GridDataChange::Insert, index);
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size() && c < cols(); ++c)
        if (!parts[c].isEmpty())
            setTextMatrix(index, c, parts[c]);
    // Only clamps the cursor; an insertion above the current row does not shift Row.
    m_cursor.clamp(rows(), cols());
}

bool GridControl::removeItem(int index)
{
    // rows() <= 2 means one data row, which is never removed.
    if (index < 1 || index >= rows() || rows() <= 2)
        return false;
    removeRow(index - 1);
    report(GridDataChange::Remove, index);
    m_cursor.clamp(rows(), cols());
    // If clamping leaves Row below 1, Row and RowSel go back to the first data row without raising
    // events.
    if (m_cursor.row < 1)
        m_cursor.row = m_cursor.rowSel = 1;
    return true;
}

bool GridControl::redraw() const { return updatesEnabled(); }
// Turning updates back on lets Qt repaint what changed meanwhile.
void GridControl::setRedraw(bool on) { setUpdatesEnabled(on); }

double GridControl::cellLeft(int, int c) const
{
    if (c < 1 || c >= cols())
        return 0;
    // The position is in the control's coordinates: the vertical header's width, then the column's
    // place in the viewport after scrolling, then the frame. The row is not used.
    const int x = verticalHeader()->width() + columnViewportPosition(c - 1) + frameWidth();
    return PixelsToTwipsX(x, screen());
}

double GridControl::cellTop(int r, int) const
{
    if (r < 1 || r >= rows())
        return 0;
    // Same construction as cellLeft: the header's height, then the row's scrolled place in the
    // viewport, then the frame.
    const int y = horizontalHeader()->height() + rowViewportPosition(r - 1) + frameWidth();
    return PixelsToTwipsY(y, screen());
}

// The width depends on the column alone.
double GridControl::cellWidth(int, int c) const { return colWidth(c); }

double GridControl::cellHeight(int r, int) const
{
    if (r < 1 || r >= rows())
        return 0;
    return PixelsToTwipsY(rowHeight(r - 1), screen());
}

void GridControl::keyPressEvent(QKeyEvent* event)
{
    // The handler sees the key first as a virtual key code. Setting the code to 0 accepts the
    // event and the view never handles it. Any nonzero code, changed or not, lets the original
    // event go on to the base class.
    int code = VirtualKeyCode(event->key(), event->text());
    if (events.keyDown) {
        events.keyDown(code, ShiftMask(event->modifiers()));
        if (code == 0) {
            event->accept();
            return;
        }
    }
    // Set only while the base class handles the key, so the moves it makes count as extending.
    m_shiftKey = event->modifiers() & Qt::ShiftModifier;
    QTableWidget::keyPressEvent(event);
    m_shiftKey = false;
}

void GridControl::mousePressEvent(QMouseEvent* event)
{
    // False during the base class's press, so the click's own current-cell change moves the anchor
    // unless Shift is held. It is set afterwards so that moves during a left-button drag extend
    // the selection.
    m_dragging = false;
    QTableWidget::mousePressEvent(event);
    m_dragging = event->button() == Qt::LeftButton;
}

void GridControl::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the base release, and Click is raised only after the view has finished with
    // the release.
    m_dragging = false;
    QTableWidget::mouseReleaseEvent(event);
    if (events.click)
        events.click();
}
