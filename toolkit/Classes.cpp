#include "toolkit/Classes.h"

#include <algorithm>

#include "toolkit/Backend.h"
#include "toolkit/PropertyTable.h"

bool TPersistent::SetPublished(const AnsiString&, const TPropertyValue&, TFormReader&) {
  return false;
}

TPersistent* TPersistent::PublishedObject(const AnsiString&) { return nullptr; }

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
  if (FOwner != nullptr) FOwner->Insert(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (FOwner != nullptr) FOwner->Remove(this);
}

void TComponent::DestroyComponents() {
  // Each child is unlinked before its delete; otherwise its destructor would call Remove on the
  // list being emptied. Testing the list afresh each round allows for a child whose destructor
  // frees a sibling.
  while (!FComponents.empty()) {
    TComponent* last = FComponents.back();
    last->FOwner = nullptr;
    FComponents.pop_back();
    delete last;
  }
}

void TComponent::SetName(const AnsiString& name) {
  SetIfChanged(FName, name, [this] { NameChanged(); });
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
  // Searches direct children only, and the oldest of equal names wins.
  for (TComponent* component : FComponents) {
    if (component->Name() == name) return component;
  }
  return nullptr;
}

void TComponent::Insert(TComponent* component) { FComponents.push_back(component); }

void TComponent::Remove(TComponent* component) { std::erase(FComponents, component); }

void TStrings::Insert(int index, const AnsiString& text) {
  // With 3 entries, 0 to 3 are accepted here, but only 0 to 2 by Delete.
  if (index < 0 || index > Count())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  FItems.insert(FItems.begin() + index, text);
}

void TStrings::Clear() { FItems.clear(); }

void TStrings::Delete(int index) {
  if (index < 0 || index >= Count())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  FItems.erase(FItems.begin() + index);
}

int TStrings::IndexOf(const AnsiString& text) const {
  for (int i = 0; i < Count(); ++i) {
    if (SameTextIgnoringCase(FItems[static_cast<size_t>(i)], text)) return i;
  }
  return -1;
}

void TStrings::Assign(const std::vector<AnsiString>& items) {
  // Going through the virtual Clear and Add lets overrides see the change. `items` must not be
  // FItems itself, which Clear empties.
  Clear();
  for (const AnsiString& item : items) Add(item);
}

const TPropertyTable<TStrings>& TStrings::PublishedProperties() {
  static const TPropertyTable<TStrings> table{
      {{"Strings", [](TStrings& strings, const TPropertyValue& value, TFormReader&) {
          // Gathered in full first, so an exception while converting leaves the old entries in
          // place.
          std::vector<AnsiString> items;
          for (const TPropertyValue& item : value.AsList()) items.push_back(item.AsString());
          strings.Assign(items);
        }}}};
  return table;
}

bool TStrings::SetPublished(const AnsiString& name, const TPropertyValue& value,
                            TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TPersistent::SetPublished(name, value, reader);
}
