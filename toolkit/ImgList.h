#pragma once
// A list of small pictures of one size, each with its transparency, used by index. A picture
// drawn in black or grey alone is shown in the theme's button text colour on a face where its
// own ink would not read (a dark theme's); coloured pictures are shown as they are.

#include <memory>
#include <vector>

#include "toolkit/Classes.h"

class TImageListPrivate;

class TImageList : public TComponent {
 public:
  static const char* StaticClassName() { return "TImageList"; }
  explicit TImageList(TComponent* AOwner);
  ~TImageList() override;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  int Count() const;
  // Appends the picture compiled into the program under `resourcePath`, at the list's size.
  void AddResource(const AnsiString& resourcePath);
  // Sizes the list for `to` pixels per inch where it was at `from`: its pictures are read
  // again at the new size (the nearest that an icon file holds), enlarged or reduced to it
  // by ScaledPicture where the file has no picture of that size.
  void ChangeScale(int to, int from);

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 private:
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TImageList>& PublishedProperties();

  friend class TImageListPrivate;

  // The backend's side of AddResource, and the pictures' removal.
  void AddPicture(const AnsiString& resourcePath);
  void ClearPictures();

  std::vector<AnsiString> FResources;
  int FWidth = 16;
  int FHeight = 16;
  // The pictures.
  std::unique_ptr<TImageListPrivate> d;
};
