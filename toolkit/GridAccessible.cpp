#include "toolkit/private/GridAccessible.h"

void InstallGridAccessibility() {}

void NotifyGridCurrentCellChanged(TStringGrid*) {}
