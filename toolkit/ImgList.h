#pragma once
// A list of small pictures of one size, each with its transparency, used by index. A picture
// drawn in black or grey alone is shown in the theme's button text colour on a face where its
// own ink would not read (a dark theme's); coloured pictures are shown as they are.

#include <memory>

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
  // Appends the picture compiled into the program under `resourcePath`.
  void AddResource(const AnsiString& resourcePath);

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 private:
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TImageList>& PublishedProperties();

  friend class TImageListPrivate;

  int FWidth = 16;
  int FHeight = 16;
  // The pictures.
  std::unique_ptr<TImageListPrivate> d;
};
