#pragma once
// The grid as assistive technologies see it: a table whose cells are named by their
// character and code, and whose current cell is the selected one.

class TStringGrid;
class QWidget;

// Tells Qt how to describe this grid's widget; called by every grid once its widget exists.
void InstallGridAccessibility(TStringGrid* grid);

// Tells assistive technologies that the grid's current cell moved.
void NotifyGridCurrentCellChanged(TStringGrid* grid);
