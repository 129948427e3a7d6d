// A string list that tells its owner of every change, as the classic
// string list's OnChange did.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/rtl/StringList.h"

class TNotifyStringList {
public:
  const rtl::TStringList& List() const { return list_; }
  int Count() const { return list_.Count(); }
  const std::string& operator[](int index) const { return list_[index]; }

  // Each change fires OnChange afterwards; an exception it throws reaches
  // the caller of the change.
  void Add(std::string s) { Change([&] { list_.Add(std::move(s)); }); }
  void Put(int index, std::string s) { Change([&] { list_.Put(index, std::move(s)); }); }
  void Insert(int index, std::string s) { Change([&] { list_.Insert(index, std::move(s)); }); }
  void Delete(int index) { Change([&] { list_.Delete(index); }); }
  void Clear() { Change([&] { list_.Clear(); }); }
  void Assign(const rtl::TStringList& other) { Change([&] { list_.Assign(other); }); }
  void SetText(std::string_view text) { Change([&] { list_.SetText(text); }); }

  std::function<void()> OnChange;

private:
  template <typename TWork>
  void Change(TWork work) {
    work();
    if (const std::function<void()> handler = OnChange) handler();
  }

  rtl::TStringList list_;
};
