#pragma once
// The tool bar and its buttons.

#include <vector>

#include "toolkit/Controls.h"

class TImageList;
class TToolBar;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsSeparator, tbsDivider };
inline constexpr TEnumName<TToolButtonStyle> ToolButtonStyleNames[] = {
    {"tbsButton", tbsButton},
    {"tbsCheck", tbsCheck},
    {"tbsSeparator", tbsSeparator},
    {"tbsDivider", tbsDivider}};

class TToolButton : public TWinControl {
 public:
  static const char* StaticClassName() { return "TToolButton"; }
  explicit TToolButton(TComponent* AOwner);

  TToolButtonStyle Style() const { return FStyle; }
  void SetStyle(TToolButtonStyle style);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int index);
  // Whether the button is down; setting it raises no click.
  bool Down() const;
  void SetDown(bool down);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool allowAllUp) { FAllowAllUp = allowAllUp; }
  bool Grouped() const { return FGrouped; }
  void SetGrouped(bool grouped) { FGrouped = grouped; }
  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& caption) { FCaption = caption; }

  // Presses the button as a click does: a check button goes down, or up again, and then
  // OnClick runs.
  void Press();

  bool IsSeparator() const { return FStyle == tbsSeparator || FStyle == tbsDivider; }
  // For the tool bar: shows the button's picture from its image list.
  void UpdateImage();

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 private:
  // The backend's window that shows the control, made by the constructor.
  void MakeWindow();
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TToolButton>& PublishedProperties();

  TToolButtonStyle FStyle = tbsButton;
  int FImageIndex = -1;
  bool FAllowAllUp = false;
  bool FGrouped = false;
  AnsiString FCaption;
};

// A bar of items at their design positions, flowing onto further rows when the bar is too
// narrow for one; with AutoSize the bar's height follows its rows.
class TToolBar : public TWinControl {
 public:
  static const char* StaticClassName() { return "TToolBar"; }
  explicit TToolBar(TComponent* AOwner);

  int ButtonWidth() const { return FButtonWidth; }
  int ButtonHeight() const { return FButtonHeight; }
  void SetButtonWidth(int width);
  void SetButtonHeight(int height);
  TImageList* Images() const { return FImages; }
  void SetImages(TImageList* images);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool autoSize);
  bool Wrapable() const { return FWrapable; }
  void SetWrapable(bool wrapable);

  void AlignControls() override;
  void Loaded() override;

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 protected:
  // The buttons' size with the bounds.
  void ChangeScale(int to, int from) override;

 private:
  // The backend's window that shows the control, made by the constructor.
  void MakeWindow();
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TToolBar>& PublishedProperties();

  std::vector<TControl*> ItemsInDesignOrder() const;

  int FButtonWidth = 23;
  int FButtonHeight = 22;
  TImageList* FImages = nullptr;
  bool FAutoSize = false;
  bool FWrapable = true;
  bool FArranging = false;
  std::vector<std::pair<int, TControl*>> FDesignOrder;
};
