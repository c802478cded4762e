// A set of equally sized pictures cut from one strip, drawn by cell number.
#pragma once

#include "core/game_records.h"
#include "platform/bitmap.h"

#include <QImage>
#include <optional>
#include <vector>

class ImageList {
  public:
    ImageList(int cellWidth, int cellHeight) : width_(cellWidth), height_(cellHeight) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(cells_.size()); }

    // Appends a picture of the cell size; the transparent colour, when given,
    // is left out whenever the cell is drawn.
    void Add(const Bitmap& cell, std::optional<Colour> transparent = std::nullopt);

    // Cuts rows x columns cells from a strip, row by row, left to right. Cells
    // are one pixel apart in both directions: the cell in row r, column c has
    // its top left corner at ((w + 1) c, (h + 1) r). Nothing between or beyond
    // the cells is taken. A strip too small for its grid is an error.
    void AddStrip(const Bitmap& strip, int rows, int columns,
                  std::optional<Colour> transparent = std::nullopt);

    // Draws cell index at (x, y); an index outside the list is an error.
    void Draw(::Canvas& canvas, int x, int y, int index) const;
    // Copies cell index, as drawn (transparent pixels white), into a bitmap.
    void GetBitmap(int index, Bitmap& out) const;

  private:
    const QImage& Cell(int index) const;

    int width_, height_;
    std::vector<QImage> cells_; // transparent cells are kept with their alpha already cut
};
