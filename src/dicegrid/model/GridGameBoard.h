#pragma once

#include <QPoint>
#include <vector>

// One box of a board's layout.
struct GridBoxData {
  GridBoxData(int index, int columnCount, std::vector<int> minDiceCount)
      : index(index),
        position(index % columnCount, index / columnCount),
        minDiceCount(std::move(minDiceCount)) {}

  int index;
  // Its column and row.
  QPoint position;
  // For each layer, how many dice a round must have set aside to score in it.
  std::vector<int> minDiceCount;
};

// The layout of a board: a full rectangle of boxes in index order.
struct GridGameBoard {
  GridGameBoard(std::vector<GridBoxData> allBoxes, int columnCount)
      : boxes(std::move(allBoxes)), dimension(columnCount, static_cast<int>(boxes.size()) / columnCount) {}

  std::vector<GridBoxData> boxes;
  // Its columns and rows.
  QPoint dimension;
};
