// The program: the application object, the main window, the message loop.

#include "main/Unit1.h"

int main() {
  Application->Initialize();
  Application->SetTitle("Glyphane");
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
