#include "toolkit/private/GridAccessible.h"

void InstallGridAccessibility(TStringGrid*) {}

void NotifyGridCurrentCellChanged(TStringGrid*) {}
