#pragma once
// The object and component model of the layer: components have an owner that frees them, a
// name to be found by, and lists of strings are TStrings.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A component is owned by another (or by nobody) and freed with it: the owner frees its
// components, the last added first. Names need not be unique; look-ups find the first.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  virtual void SetName(const std::string& value) { name_ = value; }
  int ComponentCount() const { return int(components_.size()); }
  TComponent* Components(int index) const;
  // The first owned component with this name, letter case ignored; nullptr when none.
  TComponent* FindComponent(const std::string& name) const;
  // Frees every owned component, the last added first.
  void DestroyComponents();
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  std::intptr_t Tag = 0;

 private:
  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
};

// A list of strings. Text joins the lines with CR LF and splits at CR LF, LF or CR.
class TStrings : public TObject {
 public:
  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, const std::string& value) = 0;
  virtual void Insert(int index, const std::string& value) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  std::string operator[](int index) const { return Get(index); }
  std::string Strings(int index) const { return Get(index); }
  int Add(const std::string& value);
  // The index of the first string equal to value (letter case ignored), -1 when none.
  int IndexOf(const std::string& value) const;
  virtual std::string Text() const;
  virtual void SetText(const std::string& value);
  void Assign(const TStrings& source);
  // Several changes made as one: the owner of the list is told of them at the end.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
  std::vector<std::string> ToVector() const;
};

class TStringList : public TStrings {
 public:
  TStringList() = default;
  explicit TStringList(std::vector<std::string> items) : items_(std::move(items)) {}
  int Count() const override { return int(items_.size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& value) override;
  void Insert(int index, const std::string& value) override;
  void Delete(int index) override;
  void Clear() override;
  TNotifyEvent OnChange;

 private:
  void Changed();
  std::vector<std::string> items_;
};

// Splits text into lines at CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace platform
