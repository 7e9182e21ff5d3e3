#pragma once
// Forms for the tests of form descriptions: a component whose constructor installs values that
// a description may override, a form of it, and a form of the toolkit's own controls.

#include <string>

#include "toolkit/ComCtrls.h"
#include "toolkit/FormReader.h"
#include "toolkit/Forms.h"
#include "toolkit/Grids.h"
#include "toolkit/PropertyTable.h"
#include "toolkit/StdCtrls.h"

// A component whose constructor installs values that a description may override.
class TSample : public TComponent {
 public:
  static const char* StaticClassName() { return "TSample"; }
  explicit TSample(TComponent* owner) : TComponent(owner) {}
  AnsiString Caption = "from the constructor";
  int Number = 7;
  TNotifyEvent OnPing = [](TObject*) {};
  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override {
    return PublishedProperties().Set(*this, name, value, reader) ||
           TComponent::SetPublished(name, value, reader);
  }

 private:
  static const TPropertyTable<TSample>& PublishedProperties() {
    static const TPropertyTable<TSample> table{
        {{"Caption",
          [](TSample& s, const TPropertyValue& v, TFormReader&) { s.Caption = v.AsString(); }},
         {"Number",
          [](TSample& s, const TPropertyValue& v, TFormReader&) { s.Number = v.AsInteger(); }},
         {"OnPing", [](TSample& s, const TPropertyValue& v, TFormReader& reader) {
            s.OnPing = reader.Method<TNotifyEvent>(v);
          }}}};
    return table;
  }
};

class TSampleForm : public TForm {
 public:
  explicit TSampleForm(TComponent* owner) : TForm(owner) {
    Published().Field("Sample1", Sample1);
    Published().Method("Pinged", this, &TSampleForm::Pinged);
  }
  void Read(const std::string& text) { TFormReader::Read("Sample.dfm", text, this, Published()); }
  void Pinged(TObject*) { ++Pings; }
  TSample* Sample1 = nullptr;
  int Pings = 0;
};

// A form of the toolkit's own controls, read from a description given in the test.
class TControlsForm : public TForm {
 public:
  explicit TControlsForm(TComponent* owner) : TForm(owner) {
    Published().Field("Box1", Box1);
    Published().Field("Bar1", Bar1);
    Published().Field("Grid1", Grid1);
    Published().Field("Button1", Button1);
  }
  void Read(const std::string& body) {
    TFormReader::Read("Controls.dfm", "object Form: TControlsForm\n" + body + "end\n", this,
                      Published());
  }
  TComboBox* Box1 = nullptr;
  TToolBar* Bar1 = nullptr;
  TStringGrid* Grid1 = nullptr;
  TToolButton* Button1 = nullptr;
};
