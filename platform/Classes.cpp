/*
 * Implements an ownership tree of components and string lists built on a few virtual primitives.
 * Owner and component point at each other, and inserting, removing and destroying keep both links
 * in step, so a component is freed once whichever of the two dies first. Text, assignment and
 * look-up go through Count, Get, Insert and Clear; TStringList supplies these from a vector and
 * raises OnChange after a change.
 */
#include "platform/Classes.h"

#include <strings.h>

#include <algorithm>
#include <stdexcept>

namespace platform {

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

// Components freed here have their owner link cleared first, so they do not call back into this
// list. Leaving the owner's list afterwards keeps the owner from freeing this object a second
// time.
TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
  return index >= 0 && index < ComponentCount() ? components_[index] : nullptr;
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  // Unnamed components hold an empty name, so an empty search would otherwise match the first of
  // them.
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (::strcasecmp(c->Name().c_str(), name.c_str()) == 0) return c;
  return nullptr;
}

void TComponent::DestroyComponents() {
  // The list is read afresh on each turn, so a destructor that frees a sibling leaves no stale
  // entry behind.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    last->owner_ = nullptr;
    delete last;
  }
}

void TComponent::InsertComponent(TComponent* component) {
  if (!component || component->owner_ == this) return;
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  components_.erase(it);
  component->owner_ = nullptr;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      // Skips the LF of a CR LF pair, which would otherwise count as a second break: "a\r\n\r\nb"
      // gives "a", "" and "b".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

int TStrings::Add(const std::string& value) {
  int index = Count();
  Insert(index, value);
  return index;
}

int TStrings::IndexOf(const std::string& value) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (::strcasecmp(Get(i).c_str(), value.c_str()) == 0) return i;
  return -1;
}

std::string TStrings::Text() const {
  std::string text;
  for (int i = 0, n = Count(); i < n; ++i) text += Get(i) + "\r\n";
  return text;
}

void TStrings::SetText(const std::string& value) {
  BeginUpdate();
  Clear();
  for (const std::string& line : SplitLines(value)) Add(line);
  EndUpdate();
}

void TStrings::Assign(const TStrings& source) {
  if (&source == this) return;
  // Copied before Clear, so the source is read while neither list has changed.
  std::vector<std::string> lines = source.ToVector();
  BeginUpdate();
  Clear();
  for (const std::string& line : lines) Add(line);
  EndUpdate();
}

std::vector<std::string> TStrings::ToVector() const {
  std::vector<std::string> lines;
  for (int i = 0, n = Count(); i < n; ++i) lines.push_back(Get(i));
  return lines;
}

namespace {
void CheckIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}
}  // namespace

std::string TStringList::Get(int index) const {
  CheckIndex(index, Count());
  return items_[index];
}

void TStringList::Put(int index, const std::string& value) {
  CheckIndex(index, Count());
  items_[index] = value;
  Changed();
}

void TStringList::Insert(int index, const std::string& value) {
  // One position past the end is allowed here, since Add appends by inserting at Count().
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, value);
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

void TStringList::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace platform
