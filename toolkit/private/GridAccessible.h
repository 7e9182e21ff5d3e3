#pragma once
// The grid as assistive technologies see it: a table of the grid's columns and rows whose
// cells are named as the grid's OnGetCellAccessibleName describes, and whose one selected
// cell is the current cell, focused while the grid has the keyboard focus.

class TStringGrid;

// Tells Qt how to describe this grid's widget; called by every grid once its widget exists.
void InstallGridAccessibility(TStringGrid* grid);

// Tells assistive technologies that the grid's current cell moved: the old cell is no longer
// selected, the new one is, and it has the focus if the grid has.
void NotifyGridCurrentCellChanged(TStringGrid* grid);
