// Base of objects that may have an owner; an owned object is freed by its owner only.
#pragma once

namespace rtl {

class TPersistent {
public:
  virtual ~TPersistent() = default;
  // The object responsible for freeing this one, or nullptr.
  virtual TPersistent* GetOwner() const { return nullptr; }
};

}  // namespace rtl
