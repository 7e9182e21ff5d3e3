// The program: the application object, the main window, the message loop. --help and
// --version are answered first, without starting the windowing system.

#include "main/CommandLine.h"
#include "main/Unit1.h"

int main(int argc, char** argv) {
  SetCommandLine(argc, argv);
  if (const std::optional<int> status = AnswerCommandLine()) return *status;
  Application->Initialize();
  Application->SetTitle("Glyphane");
  Application->SetDesktopId(GLYPHANE_APP_ID);
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
