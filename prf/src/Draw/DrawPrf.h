// The drawer of a form page: one page drawer per page layout of the form,
// rebuilt from the form's announcements each time the form loads.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "prf/src/Draw/DrawPage.h"

class TPrfAttribute;

class TDrawPrf {
public:
  // Subscribes to the form's page-created and pages-cleared announcements.
  explicit TDrawPrf(TPrfAttribute& form);
  TDrawPrf(const TDrawPrf&) = delete;
  TDrawPrf& operator=(const TDrawPrf&) = delete;

  // Draws sheet n (from 0) with its data and the drawer of its layout;
  // "描画オブジェクトがありません。" when the form has no page drawer.
  void Draw(TPrfFrmOrigin& page, int32_t n);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // The drawer of layout i; index checks throw EAssertionFailed.
  TDrawPage& Page(int i) const;

private:
  void AddPage(TPageAttribute& layout) { pages_.push_back(std::make_unique<TDrawPage>(layout)); }
  void ClearPages() { pages_.clear(); }

  TPrfAttribute& form_;
  std::vector<std::unique_ptr<TDrawPage>> pages_;
};
