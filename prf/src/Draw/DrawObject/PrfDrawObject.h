// The registries of the draw objects: one instance of each registered class,
// found by the name it answers to. Of the scripted draw objects, parents are
// the object types, children the keyword providers of the templates and
// commands the drawing commands of the command lines; the one-item draw
// objects have a registry of their own type keys.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/rtl/Errors.h"
#include "prf/src/Draw/DrawMessages.h"

// The lists' index error, which the draw objects raise by their own checks
// before they would read outside a list.
[[noreturn]] inline void RaiseListIndexError(int64_t index) {
  throw rtl::EAssertionFailed("List index out of bounds (" + std::to_string(index) + ")");
}

class TPrfDrawObject {
public:
  TPrfDrawObject() = default;
  virtual ~TPrfDrawObject() = default;
  TPrfDrawObject(const TPrfDrawObject&) = delete;
  TPrfDrawObject& operator=(const TPrfDrawObject&) = delete;

  // Whether the instance serves the name.
  virtual bool IsName(std::string_view name) = 0;
};

// A registry of instances of TObject; Answers is the member that tells
// whether an instance serves a name.
template <class TObject, auto Answers = &TObject::IsName>
class TPrfDrawObjectList {
public:
  // Appends one instance of the class.
  template <class TClass>
  void Register() {
    static_assert(std::is_base_of_v<TObject, TClass>);
    objects_.push_back(std::make_unique<TClass>());
  }
  // The first instance, in registration order, that answers to the name;
  // nullptr when none does.
  TObject* Find(std::string_view name) const {
    for (const std::unique_ptr<TObject>& object : objects_)
      if ((object.get()->*Answers)(name)) return object.get();
    return nullptr;
  }
  int Count() const { return static_cast<int>(objects_.size()); }

protected:
  // Find; "描画オブジェクトがありません。" when no instance answers.
  TObject& Get(std::string_view name) const {
    TObject* object = Find(name);
    if (!object) throw rtl::Exception(kNoDrawObject);
    return *object;
  }

private:
  std::vector<std::unique_ptr<TObject>> objects_;
};
