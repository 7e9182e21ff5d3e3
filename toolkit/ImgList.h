#pragma once
// A list of small pictures of one size, each with its transparency, used by index.

#include <vector>

#include "toolkit/Classes.h"

class QPixmap;

class TImageList : public TComponent {
 public:
  static const char* StaticClassName() { return "TImageList"; }
  explicit TImageList(TComponent* AOwner);
  ~TImageList() override;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  int Count() const { return static_cast<int>(FImages.size()); }
  // Appends the picture compiled into the program under `resourcePath`.
  void AddResource(const AnsiString& resourcePath);

  // For the toolkit: the picture at `index`, or nullptr.
  const QPixmap* Image(int index) const;

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 private:
  int FWidth = 16;
  int FHeight = 16;
  std::vector<QPixmap*> FImages;
};
