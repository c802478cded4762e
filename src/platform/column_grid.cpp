/*
 * Puts a grid with data rows numbered from 1 over a Qt table that numbers them from 0, so row
 * numbers shift by one at each crossing. Columns have to be set before cells, because a cell takes
 * its font from the column list and is dropped when its column or row does not exist yet. A flag
 * raised while the program changes the row count or the selection keeps OnSelectCell for the
 * player's own choices.
 */
#include "platform/column_grid.h"

#include "platform/error_reports.h"
#include "platform/qt_conversions.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

class GridDelegate : public QStyledItemDelegate {
  public:
    GridDelegate(DataGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (!grid_.OnDrawCell) return;
        // The hook gets an image of its own, so its coordinates start at the cell's corner and
        // nothing it draws can spill into neighbouring cells.
        QImage cell(option.rect.size(), QImage::Format_ARGB32);
        cell.fill(Qt::transparent);
        ::Canvas canvas(&cell);
        canvas.Brush.Style = BrushStyle::Clear;
        // If the hook throws, what it had drawn until then is still painted below.
        RunHandler([&] { grid_.OnDrawCell(index.column(), index.row() + 1, canvas); });
        painter->drawImage(option.rect.topLeft(), cell);
    }

  private:
    DataGrid& grid_;
};

// The true tells the base that clicks come from the widget: cellClicked reports them, and a mouse
// release must not report them a second time.
DataGrid::DataGrid(ControlParent parent)
    : Control(parent, new QTableWidget, true), table_(static_cast<QTableWidget*>(Widget())) {
    table_->setItemDelegate(new GridDelegate(*this, table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    QObject::connect(table_, &QTableWidget::cellClicked, [this] { Clicked(); });
    QObject::connect(table_, &QTableWidget::currentCellChanged, [this](int row) {
        // Qt gives row -1 when the current cell is cleared, which is no selection to report.
        if (!settingByProgram_ && row >= 0 && OnSelectCell) RunHandler([&] { OnSelectCell(row + 1); });
    });
}

DataGrid::~DataGrid() = default;

void DataGrid::SetColumns(const std::vector<GridColumn>& columns) {
    columns_ = columns;
    table_->setColumnCount(static_cast<int>(columns.size()));
    QStringList titles;
    for (const GridColumn& column : columns) titles << ToQString(column.Title);
    table_->setHorizontalHeaderLabels(titles);
    for (int c = 0; c < ColumnCount(); ++c)
        table_->setColumnWidth(c, columns_[static_cast<std::size_t>(c)].Width);
}

void DataGrid::SetRowCount(int rows) {
    // Taking rows away can move the current cell, which would otherwise look like a choice by the
    // player.
    settingByProgram_ = true;
    table_->setRowCount(rows > 0 ? rows : 0);
    settingByProgram_ = false;
}

int DataGrid::RowCount() const {
    return table_->rowCount();
}

void DataGrid::SetDefaultRowHeight(int height) {
    table_->verticalHeader()->setDefaultSectionSize(height);
}

std::string DataGrid::Cell(int column, int row) const {
    // A cell that was never set has no item and reads as empty text.
    const QTableWidgetItem* item = table_->item(row - 1, column);
    return item ? FromQString(item->text()) : std::string();
}

void DataGrid::SetCell(int column, int row, const std::string& text) {
    if (column < 0 || column >= ColumnCount() || row < 1 || row > RowCount()) return;
    auto* item = new QTableWidgetItem(ToQString(text));
    // The font is copied into the item now, so a later SetColumns leaves cells already filled as
    // they are.
    GameFont font = columns_[static_cast<std::size_t>(column)].Font;
    font.Scaled = false;
    item->setFont(ToQFont(font));
    item->setForeground(ToQColor(font.Color));
    // The table owns the item from here on and deletes the one it replaces.
    table_->setItem(row - 1, column, item);
}

int DataGrid::Row() const {
    // Qt's -1 for no current cell becomes 0.
    return table_->currentRow() + 1;
}

void DataGrid::SetRow(int row) {
    settingByProgram_ = true;
    if (row >= 1 && row <= RowCount())
        table_->setCurrentCell(row - 1, 0);
    else
        table_->setCurrentCell(-1, -1);
    settingByProgram_ = false;
}

void DataGrid::SetBGImage(const Bitmap& picture) {
    // The picture goes into the viewport's palette alone, so the table's own palette still has the
    // plain background to put back.
    QPalette palette = table_->viewport()->palette();
    if (picture.Empty())
        palette.setBrush(QPalette::Base, table_->palette().brush(QPalette::Base));
    else
        palette.setBrush(QPalette::Base, QBrush(picture.Image()));
    table_->viewport()->setPalette(palette);
    table_->viewport()->setAutoFillBackground(true);
}
