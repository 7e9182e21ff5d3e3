#include "about/APropos.h"

TAPropos::TAPropos(TComponent* Owner) : TComponent(Owner), FOwnerComponent(Owner) {}

TAPropos::~TAPropos() = default;

void TAPropos::SetFilename(const AnsiString& Value) { FFilename = Value; }

void TAPropos::OpenDlg() {}
