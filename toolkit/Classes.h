#pragma once
// Components with owners, string lists, events, and the published-property hooks that the
// form reader uses to give a component the values of its form description.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/System.h"

class TFormReader;
class TPropertyValue;
template <class C>
class TPropertyTable;

// An event is a method reference, called only when assigned, with the component as Sender.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Setting a property to the value it has does nothing; this runs the setter's body only on
// a change, so every property of the toolkit follows one rule.
template <class T, class Changed>
void SetIfChanged(T& field, const T& value, Changed&& changed) {
  if (field == value) return;
  field = value;
  changed();
}

// The name by which form descriptions write one value of an enumeration. Each enumeration
// that descriptions name keeps one table of these beside its declaration.
template <class E>
struct TEnumName {
  const char* name;
  E value;
};

// An object whose published properties a form description can set.
class TPersistent : public TObject {
 public:
  // Sets the published property `name` from a form description; false when the class has
  // no such property. Subclasses handle their own names and pass the rest to their base.
  virtual bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                            TFormReader& reader);

  // The published property `name` whose value is an object ("Font" of "Font.Name"), or
  // nullptr when there is none.
  virtual TPersistent* PublishedObject(const AnsiString& name);
};

// A component is owned by another and freed with it: the owner frees what it owns in its
// destructor, newest first.
class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  const AnsiString& Name() const { return FName; }
  void SetName(const AnsiString& name);

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const { return FComponents.at(static_cast<size_t>(index)); }
  TComponent* FindComponent(const AnsiString& name) const;

  // Called once the form description has given the component all its values.
  virtual void Loaded() {}
  // True from the moment a form description starts giving the component its values until
  // just before Loaded: work that depends on several values waits for Loaded.
  bool Loading() const { return FLoading; }
  // The component that encloses this one in a form description, given as it is read; a
  // component that is not placed inside another ignores it.
  virtual void SetParentComponent(TComponent* parent) { (void)parent; }

 protected:
  // Frees every owned component now; a class whose owned objects must go before its own
  // members calls this from its destructor.
  void DestroyComponents();
  // Forgets the owned components without freeing them, for a process that is ending.
  void AbandonComponents() { FComponents.clear(); }
  // The name changed; a control gives it to its widget.
  virtual void NameChanged() {}

 private:
  friend class TFormReaderRun;

  void Insert(TComponent* component);
  void Remove(TComponent* component);

  TComponent* FOwner;
  bool FLoading = false;
  AnsiString FName;
  std::vector<TComponent*> FComponents;
};

// An ordered list of 8-bit strings.
class TStrings : public TPersistent {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const AnsiString& operator[](int index) const { return FItems.at(static_cast<size_t>(index)); }

  void Add(const AnsiString& text) { Insert(Count(), text); }
  // Inserts before the entry at `index`; an index equal to the count appends.
  virtual void Insert(int index, const AnsiString& text);
  virtual void Clear();
  virtual void Delete(int index);
  // The first entry equal to `text` without regard to case, or -1.
  int IndexOf(const AnsiString& text) const;
  void Assign(const std::vector<AnsiString>& items);

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 protected:
  std::vector<AnsiString> FItems;

 private:
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TStrings>& PublishedProperties();
};
