// The members of ExtCtrls's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/ExtCtrls.h"

#include "toolkit/PropertyTable.h"

const TPropertyTable<TPanel>& TPanel::PublishedProperties() {
  static const TPropertyTable<TPanel> table{
      {{"Caption", Setter(&TPanel::SetCaption)},
       {"BevelOuter", Setter(&TPanel::SetBevelOuter, BevelCutNames)},
       {"BevelInner", Setter(&TPanel::SetBevelInner, BevelCutNames)},
       {"BorderStyle", Setter(&TPanel::SetBorderStyle, BorderStyleNames)},
       {"Ctl3D", Setter(&TPanel::SetCtl3D)},
       {"Alignment", Setter(&TPanel::SetAlignment, AlignmentNames)}}};
  return table;
}

bool TPanel::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TWinControl::SetPublished(name, value, reader);
}

const TPropertyTable<TImage>& TImage::PublishedProperties() {
  static const TPropertyTable<TImage> table{
      {{"Picture", [](TImage& image, const TPropertyValue& value,
                      TFormReader&) { image.FPicture.LoadResource(value.AsString()); }},
       {"AutoSize", Setter(&TImage::SetAutoSize)},
       {"Transparent", Setter(&TImage::SetTransparent)}}};
  return table;
}

bool TImage::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TControl::SetPublished(name, value, reader);
}

const TPropertyTable<TBevel>& TBevel::PublishedProperties() {
  static const TPropertyTable<TBevel> table{
      {{"Shape", Setter(&TBevel::SetShape, BevelShapeNames)},
       {"Style", Setter(&TBevel::SetStyle, BevelStyleNames)}}};
  return table;
}

bool TBevel::SetPublished(const AnsiString& name, const TPropertyValue& value,
                          TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TControl::SetPublished(name, value, reader);
}
