// The column grid of the market lists and the mission list: titled columns of
// given widths and fonts, data rows numbered from 1 under the title row, one
// selected row, an optional background picture and a hook that draws over cells.
#pragma once

#include "platform/bitmap.h"
#include "platform/control.h"

#include <string>
#include <vector>

class QTableWidget;

struct GridColumn {
    std::string Title;
    int Width = 64;
    GameFont Font; // drawn at the size given
};

class DataGrid : public Control {
  public:
    explicit DataGrid(ControlParent parent);
    ~DataGrid() override;

    void SetColumns(const std::vector<GridColumn>& columns);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    // The number of data rows.
    void SetRowCount(int rows);
    int RowCount() const;
    void SetDefaultRowHeight(int height);
    std::string Cell(int column, int row) const;
    void SetCell(int column, int row, const std::string& text);
    // The selected data row, 0 when there is none.
    int Row() const;
    void SetRow(int row);
    // Shown behind the cells; an empty bitmap takes it away.
    void SetBGImage(const Bitmap& picture);

    // Runs when the player selects a row (OnClick runs for any click on a cell).
    std::function<void(int row)> OnSelectCell;
    // Draws over a cell after its text: the canvas is the cell's size, clear.
    std::function<void(int column, int row, ::Canvas& canvas)> OnDrawCell;

  private:
    QTableWidget* table_;
    std::vector<GridColumn> columns_;
    bool settingByProgram_ = false;
};
