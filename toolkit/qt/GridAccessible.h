#pragma once
// The grid as assistive technologies see it: a table of the grid's columns and rows whose
// cells are named as the grid's OnGetCellAccessibleName describes and described by their
// hints, and whose one selected cell is the current cell, focused while the grid has the
// keyboard focus.

#include <QString>

#include "toolkit/Backend.h"

class TStringGrid;

// Whether a text shows anything: it holds no control character or unassigned code point, and
// more than blanks.
bool ShowsInk(const QString& text);

// Tells Qt how to describe this grid's widget; called by every grid once its widget exists.
void InstallGridAccessibility(TStringGrid* grid);

// NotifyGridCurrentCellChanged, which the grid's shared members call, is in Backend.h.
